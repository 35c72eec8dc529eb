-- An event is a list of listeners, raised by calling it. Each listener runs protected: its error is logged with its
-- stack, and the others still run.
local errors = require "engine.errors"

-- Kept from the start, so that a script that changes or drops the globals leaves every event working.
local error, ipairs, rawequal, setmetatable, type, format = error, ipairs, rawequal, setmetatable, type, string.format

local Event = {}
Event.__index = Event

-- The list is replaced, never changed, so a raise in progress keeps walking the one that it began with.
local function copyWithout(listeners, omitted)
    local copy = {}
    for _, listener in ipairs(listeners) do
        if listener ~= omitted then copy[#copy + 1] = listener end
    end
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
    local listeners = copyWithout(self.listeners)
    listeners[#listeners + 1] = {handler = handler, receiver = receiver}
    self.listeners = listeners
end

--- Removes the first listener with this function and receiver. It is not called again, even by a raise in progress.
function Event:Remove(handler, receiver)
    checkArguments("Remove", self, handler)
    for _, listener in ipairs(self.listeners) do
        if listener.handler == handler and rawequal(listener.receiver, receiver) then
            listener.handler = nil
            self.listeners = copyWithout(self.listeners, listener)
            return
        end
    end
end

function Event:__call(...)
    for _, listener in ipairs(self.listeners) do
        local handler, receiver = listener.handler, listener.receiver
        if handler and receiver ~= nil then
            errors.Guard(handler, receiver, ...)
        elseif handler then
            errors.Guard(handler, ...)
        end
    end
end

return Event
