-- Routines are coroutines that wait for frames and time. An error ends its routine only, and is logged.
local errors = require "engine.errors"
local native = Engine.Binding

-- Kept from the start, so that a script that changes or drops the globals leaves every routine working.
local error, pairs, select, setmetatable, type, unpack, format =
    error, pairs, select, setmetatable, type, unpack, string.format
local create, resumeCoroutine, running, status, yield =
    coroutine.create, coroutine.resume, coroutine.running, coroutine.status, coroutine.yield
local traceback = debug.traceback

local Routine = {}

-- What a routine yields to say what it waits for. Anything else, or nothing, is the next frame.
local END_OF_FRAME, SECONDS, REAL_SECONDS = {}, {}, {}

-- True for a routine that runs or waits, false for one that has been stopped.
local isRunning = setmetatable({}, {__mode = "k"})
-- Those that run or wait, which nothing else need hold. What a wait calls holds its routine weakly, so that one that
-- is stopped goes, with all that it holds, once the script lets go of it, though its wait, which may be long, goes on.
local held = {}
local steps = setmetatable({}, {__mode = "k"})
local WEAK_VALUES = {__mode = "v"}
local resume

local function stepOf(routine)
    local weak = setmetatable({routine}, WEAK_VALUES)
    return function()
        local waiting = weak[1]
        if waiting then resume(waiting) end
    end
end

local function let(routine)
    isRunning[routine] = nil
    held[routine] = nil
end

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

-- Whether the step of a routine is under way: one runs, or has resumed what runs, directly or not.
local function insideARoutine()
    for routine in pairs(isRunning) do
        local state = status(routine)
        if state == "running" or state == "normal" then return true end
    end
    return false
end

-- A routine that the end of the stack failed in its first step, which another routine's step started, fails that one
-- too, up to the outermost, which logs it once: a routine that starts two of its own kind at once otherwise went on to
-- the second after the first had failed so, which took twice the routines for each level of nesting, and never ended.
-- It does so too where a coroutine of the script's lies between the two.
local function afterStep(routine, succeeded, ...)
    if not succeeded then
        let(routine)
        local problem = ...
        if errors.IsEndOfStack(problem) and insideARoutine() then error(problem, 0) end
        errors.Report(problem, traceback(routine))
    elseif status(routine) == "dead" then
        let(routine)
    elseif isRunning[routine] then
        schedule(steps[routine], ...)
    end
end

function resume(routine, ...)
    if isRunning[routine] then afterStep(routine, resumeCoroutine(routine, ...)) end
end

local function requireRoutine(method)
    if isRunning[running() or false] == nil then
        error(format("Engine.Routine.%s: can only be used inside a routine", method), 3)
    end
end

local function requireType(method, value, expected)
    if type(value) ~= expected then
        error(format("Engine.Routine.%s: expected a %s, got %s", method, expected, type(value)), 3)
    end
end

--- Runs body(...) up to its first wait, and returns the routine.
function Routine.Start(body, ...)
    requireType("Start", body, "function")
    local routine = create(body)
    steps[routine] = stepOf(routine)
    held[routine] = true
    isRunning[routine] = true
    resume(routine, ...)
    return routine
end

--- The routine goes no further than its current or next wait.
function Routine.Stop(routine)
    if isRunning[routine] then
        isRunning[routine] = false
        held[routine] = nil
    end
end

function Routine.IsRunning(routine)
    return isRunning[routine] == true
end

function Routine.WaitFrames(count)
    requireRoutine("WaitFrames")
    requireType("WaitFrames", count or 1, "number")
    for _ = 1, count or 1 do yield() end
end

--- Until the frame has been drawn.
function Routine.WaitEndOfFrame()
    requireRoutine("WaitEndOfFrame")
    yield(END_OF_FRAME)
end

--- In game time, which follows the time scale.
function Routine.WaitSeconds(seconds)
    requireRoutine("WaitSeconds")
    requireType("WaitSeconds", seconds, "number")
    yield(SECONDS, seconds)
end

function Routine.WaitRealSeconds(seconds)
    requireRoutine("WaitRealSeconds")
    requireType("WaitRealSeconds", seconds, "number")
    yield(REAL_SECONDS, seconds)
end

--- Asks once a frame, and does not wait if the condition holds already.
function Routine.WaitUntil(condition)
    requireRoutine("WaitUntil")
    requireType("WaitUntil", condition, "function")
    while not condition() do yield() end
end

--- Calls start(done), waits until `done` has been called, and returns what it was called with.
function Routine.Await(start)
    requireRoutine("Await")
    requireType("Await", start, "function")
    local results
    start(function(...) results = results or {count = select("#", ...), ...} end)
    while not results do yield() end
    return unpack(results, 1, results.count)
end

return Routine
