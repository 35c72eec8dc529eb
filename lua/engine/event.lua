-- An event is a list of listeners, raised by calling it. Each listener runs protected: its error is logged with its
-- stack, and the others still run, but for running out of stack inside another raise's listener, which ends both.
local errors = require "engine.errors"

-- Kept from the start, so that a script that changes or drops the globals leaves every event working.
local error, ipairs, next, pairs, pcall, rawequal, setmetatable, type =
    error, ipairs, next, pairs, pcall, rawequal, setmetatable, type
local format = string.format
local running, status = coroutine.running, coroutine.status
local try, report, isEndOfStack, passedOn = errors.Try, errors.Report, errors.IsEndOfStack, errors.PassedOn

local Event = {}
Event.__index = Event

-- A raise walks the list that it began with, which is never changed from then on: a change while it runs is made to
-- a copy, which takes the list's place. Other changes are made to the list itself, so that adding and removing many
-- listeners takes a time that grows with their number, as it did not while every change copied the list. A removed
-- listener leaves a hole, and the holes go with a copy once they are half the list.
-- The count of the raises that walk each list; one that a listener's yield left stays counted until it is resumed,
-- which only costs a copy.
local walks = setmetatable({}, {__mode = "k"})

-- The raises under way in each coroutine, the main one's under MAIN. A listener that the end of the stack failed, in a
-- raise inside another, ends that raise, which passes the failure on as it is, up to the outermost: that one logs it
-- once and goes on. Each raise that the stack's end failed used to go on to its other listeners, so that an event whose
-- two listeners raise it again took twice the calls for each level that the stack allowed, and never ended.
-- A raise is inside another when one more is under way in its own coroutine, or in one that has resumed it, directly or
-- not. One whose listener yielded is not, until its coroutine is resumed: a count of all raises, which such a raise left
-- one too high for good when its coroutine was dropped, made every raise after it pass the stack's end on as an error.
local raising = setmetatable({}, {__mode = "k"})
local MAIN = {}

local function insideAnother(thread)
    if raising[thread] > 1 then return true end
    for other in pairs(raising) do
        if other ~= thread and (other == MAIN or status(other) == "normal") then return true end
    end
    return false
end

-- Each event's listeners by function and receiver, each pair's in the order added, so that a removal finds the first
-- at once. nil stands for no receiver, and NaN, which equals nothing and was never removed, is left out. Receivers, and
-- the keys that stand for them, are compared raw, with nil too: the FFI asks a type's own equality even where the other
-- side is nil, and it may hold a point of no number unequal to itself.
local NO_RECEIVER = {}

local function keyOf(receiver)
    if rawequal(receiver, nil) then return NO_RECEIVER end
    if rawequal(receiver, receiver) then return receiver end
end

local function enter(index, listener)
    local key = keyOf(listener.receiver)
    if rawequal(key, nil) then return end
    local byReceiver = index[listener.handler] or {}
    index[listener.handler] = byReceiver
    local queue = byReceiver[key] or {first = 1, last = 0}
    byReceiver[key] = queue
    -- The count grows last, so that a lack of memory leaves no empty place in the queue.
    queue[queue.last + 1] = listener
    queue.last = queue.last + 1
end

-- An Add that ran out of memory after indexing its listener left one that was never placed in the list: it is passed
-- over.
local function firstPlaced(queue)
    while queue.first <= queue.last do
        local listener = queue[queue.first]
        queue[queue.first] = nil
        queue.first = queue.first + 1
        if listener.placed then return listener end
    end
end

local function leave(index, handler, receiver)
    local key = keyOf(receiver)
    local byReceiver = not rawequal(key, nil) and index[handler]
    local queue = byReceiver and byReceiver[key]
    if not queue then return nil end
    local listener = firstPlaced(queue)
    if queue.first > queue.last then
        byReceiver[key] = nil
        if rawequal(next(byReceiver), nil) then index[handler] = nil end
    end
    return listener
end

-- A list that a script has set in the event's place is indexed anew.
local function indexOf(event)
    if event.indexed == event.listeners then return event.index end
    local index, holes = {}, 0
    for _, listener in ipairs(event.listeners) do
        if listener.handler then
            listener.placed = true
            enter(index, listener)
        else
            holes = holes + 1
        end
    end
    event.index, event.indexed, event.holes = index, event.listeners, holes
    return index
end

local function replaceWithLive(event)
    local copy, count = {}, 0
    for _, listener in ipairs(event.listeners) do
        if listener.handler then
            count = count + 1
            copy[count] = listener
        end
    end
    event.listeners, event.indexed, event.holes = copy, copy, 0
    return copy
end

local function checkArguments(method, event, handler)
    if type(event) ~= "table" or not event.listeners then
        error(format("Event.%s: expected an event; call it with a colon", method), 3)
    elseif type(handler) ~= "function" then
        error(format("%s.%s: expected a function, got %s", event.name, method, type(handler)), 3)
    end
end

--- `name` is what error messages call the event.
function Event.New(name)
    return setmetatable({name = name or "Event", listeners = {}}, Event)
end

--- The receiver, when given, is passed first. A listener added during a raise is first called by the next one.
function Event:Add(handler, receiver)
    checkArguments("Add", self, handler)
    local listener = {handler = handler, receiver = receiver, placed = false}
    enter(indexOf(self), listener)
    local listeners = walks[self.listeners] and replaceWithLive(self) or self.listeners
    listeners[#listeners + 1] = listener
    listener.placed = true
end

--- Removes the first listener with this function and receiver. It is not called again, even by a raise in progress.
function Event:Remove(handler, receiver)
    checkArguments("Remove", self, handler)
    local listener = leave(indexOf(self), handler, receiver)
    if not listener then return end
    listener.handler = nil
    self.holes = self.holes + 1
    -- The listener is removed already: a lack of memory for the copy only leaves the holes for the next removal.
    if 2 * self.holes > #self.listeners then pcall(replaceWithLive, self) end
end

local function tryListener(listener, ...)
    local handler, receiver = listener.handler, listener.receiver
    if not handler then return nil end
    if rawequal(receiver, nil) then return try(handler, ...) end
    return try(handler, receiver, ...)
end

local function endOfStackIn(failure)
    if isEndOfStack(failure.problem) then return passedOn(failure) end
end

-- Logs each listener's error, but gives back one of the stack's end where the raise is inside another, which ends it.
local function callEach(listeners, thread, ...)
    for _, listener in ipairs(listeners) do
        local failure = tryListener(listener, ...)
        local endOfStack = failure and endOfStackIn(failure)
        if endOfStack and insideAnother(thread) then return endOfStack end
        failure = endOfStack or failure
        if failure then report(failure.problem, failure.stack) end
    end
    return nil
end

local function countDown(counts, key)
    local left = counts[key] - 1
    counts[key] = left > 0 and left or nil
end

function Event:__call(...)
    local listeners, thread = self.listeners, running() or MAIN
    walks[listeners] = (walks[listeners] or 0) + 1
    raising[thread] = (raising[thread] or 0) + 1
    -- Protected, so that an error of the log's own, such as a lack of memory, leaves the counts as they were too.
    local completed, endOfStack = pcall(callEach, listeners, thread, ...)
    countDown(raising, thread)
    countDown(walks, listeners)
    if not completed or endOfStack then error(endOfStack, 0) end
end

return Event
