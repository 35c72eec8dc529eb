-- Routines are coroutines that wait for frames and time. An error ends its routine only, and is logged.
local errors = require "engine.errors"
local native = Engine.Binding

local Routine = {}

-- What a routine yields to say what it waits for. Anything else, or nothing, is the next frame.
local END_OF_FRAME, SECONDS, REAL_SECONDS = {}, {}, {}

-- True for a routine that runs or waits, false for one that has been stopped.
local running = setmetatable({}, {__mode = "k"})
local resume

local function schedule(step, wait, seconds)
    if wait == SECONDS then
        native.AfterSeconds(seconds, step)
    elseif wait == REAL_SECONDS then
        native.AfterRealSeconds(seconds, step)
    elseif wait == END_OF_FRAME then
        native.AtEndOfFrame(step)
    else
        native.AfterFrame(step)
    end
end

local function afterStep(routine, succeeded, ...)
    if not succeeded then
        running[routine] = nil
        errors.Report(..., debug.traceback(routine))
    elseif coroutine.status(routine) == "dead" then
        running[routine] = nil
    elseif running[routine] then
        schedule(function() resume(routine) end, ...)
    end
end

function resume(routine, ...)
    if running[routine] then afterStep(routine, coroutine.resume(routine, ...)) end
end

local function requireRoutine(method)
    if running[coroutine.running() or false] == nil then
        error(("Engine.Routine.%s: can only be used inside a routine"):format(method), 3)
    end
end

local function requireType(method, value, expected)
    if type(value) ~= expected then
        error(("Engine.Routine.%s: expected a %s, got %s"):format(method, expected, type(value)), 3)
    end
end

--- Runs body(...) up to its first wait, and returns the routine.
function Routine.Start(body, ...)
    requireType("Start", body, "function")
    local routine = coroutine.create(body)
    running[routine] = true
    resume(routine, ...)
    return routine
end

--- The routine goes no further than its current or next wait.
function Routine.Stop(routine)
    if running[routine] then running[routine] = false end
end

function Routine.IsRunning(routine)
    return running[routine] == true
end

function Routine.WaitFrames(count)
    requireRoutine("WaitFrames")
    requireType("WaitFrames", count or 1, "number")
    for _ = 1, count or 1 do coroutine.yield() end
end

--- Until the frame has been drawn.
function Routine.WaitEndOfFrame()
    requireRoutine("WaitEndOfFrame")
    coroutine.yield(END_OF_FRAME)
end

--- In game time, which follows the time scale.
function Routine.WaitSeconds(seconds)
    requireRoutine("WaitSeconds")
    requireType("WaitSeconds", seconds, "number")
    coroutine.yield(SECONDS, seconds)
end

function Routine.WaitRealSeconds(seconds)
    requireRoutine("WaitRealSeconds")
    requireType("WaitRealSeconds", seconds, "number")
    coroutine.yield(REAL_SECONDS, seconds)
end

--- Asks once a frame, and does not wait if the condition holds already.
function Routine.WaitUntil(condition)
    requireRoutine("WaitUntil")
    requireType("WaitUntil", condition, "function")
    while not condition() do coroutine.yield() end
end

--- Calls start(done), waits until `done` has been called, and returns what it was called with.
function Routine.Await(start)
    requireRoutine("Await")
    requireType("Await", start, "function")
    local results
    start(function(...) results = results or {count = select("#", ...), ...} end)
    while not results do coroutine.yield() end
    return unpack(results, 1, results.count)
end

return Routine
