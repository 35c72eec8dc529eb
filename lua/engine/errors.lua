-- Script errors that end one listener or one routine, and are logged as any other uncaught error.
local native = Engine.Binding

-- Kept from the start, so that a script that changes or drops the globals still has its errors told.
local getmetatable, pcall, rawequal, setmetatable, tostring, type, xpcall =
    getmetatable, pcall, rawequal, setmetatable, tostring, type, xpcall
local traceback, find, sub = debug.traceback, string.find, string.sub

local errors = {}

function errors.Report(problem, stack)
    local _, message = pcall(tostring, problem)
    native.ReportError(type(message) == "string" and message or "an error without a text", stack)
end

-- A failure of the stack's end, as it is passed on, with the stack where it was met.
local EndOfStack = {__tostring = function(failure) return tostring(failure.problem) end}

-- One passed on holds its stack already: a stack taken at each level that it passes, each as deep, took a time that
-- grew with the square of the depth.
local function withStack(problem)
    if rawequal(getmetatable(problem), EndOfStack) then return {problem = problem, stack = ""} end
    return {problem = problem, stack = sub(traceback("", 2), 2)}
end

--- Whether the problem is the end of the stack, or of the nesting that the host allows: what failed so will fail
--- again as long as it is called from as deep.
function errors.IsEndOfStack(problem)
    if rawequal(getmetatable(problem), EndOfStack) then return true end
    return type(problem) == "string"
        and (find(problem, "stack overflow", 1, true) or find(problem, "error in error handling", 1, true)) ~= nil
end

--- A failure of the stack's end, {problem = ..., stack = ...}, as an error to pass on; one passed on already is itself.
function errors.PassedOn(failure)
    if rawequal(getmetatable(failure.problem), EndOfStack) then return failure.problem end
    return setmetatable({problem = failure.problem, stack = failure.stack}, EndOfStack)
end

--- Calls action(...), and gives its error, if any, as {problem = ..., stack = ...}.
function errors.Try(action, ...)
    local succeeded, failure = xpcall(action, withStack, ...)
    if succeeded then return nil end
    -- Running out of memory or of stack can bypass the handler.
    if type(failure) ~= "table" then failure = {problem = failure, stack = ""} end
    return failure
end

--- Calls action(...) and logs its error, if any.
function errors.Guard(action, ...)
    local failure = errors.Try(action, ...)
    if failure then errors.Report(failure.problem, failure.stack) end
end

return errors
