-- Script errors that end one listener or one routine, and are logged as any other uncaught error.
local native = Engine.Binding

local errors = {}

function errors.Report(problem, stack)
    local _, message = pcall(tostring, problem)
    native.ReportError(type(message) == "string" and message or "an error without a text", stack)
end

local function withStack(problem)
    return {problem = problem, stack = debug.traceback("", 2):sub(2)}
end

--- Calls action(...) and logs its error, if any.
function errors.Guard(action, ...)
    local succeeded, failure = xpcall(action, withStack, ...)
    if succeeded then return end
    -- Running out of memory or of stack can bypass the handler.
    if type(failure) ~= "table" then failure = {problem = failure, stack = ""} end
    errors.Report(failure.problem, failure.stack)
end

return errors
