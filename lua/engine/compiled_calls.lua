-- Calls of native members that the JIT compiles into the trace of their caller. The binder runs this file once for
-- each state, with the JIT, and hands it every layout and number of its side in `native`:
--   site        the C declaration of a call site, and `siteLayout` its size and the offset of each of its fields
--   status      the numbers of a call that is done, and of one that raised: any other is not done
--   slots       the letter of each kind of parameter and result: number, boolean, text, reference
--   entries     entries[pointers][numbers], the entry that takes so many of each: its address and its C declaration
--   forgetKeys  forgets the keys that a class's C __index and __newindex know, once their caches are emptied
--   getupvalue, setupvalue, upvaluejoin  the debug library's own
--   reportError logs a script's error that nobody handled, (message, stack), as every other one is
--   interrupters  the address of the count of the script's functions that run between two steps of another, as
--               its hook, its handlers of the JIT's events and its profiler's callback do: while any runs, the binder
--               refuses every call through the FFI, which then gives NaN and leaves the site as it was;
--               `interruptersType` the C type of that address
--   interrupting  calls (run, ...) as such a function, counted while it runs and no longer once it has returned or
--               raised; an error passes on as it was raised
--   guardHook   after a change of the script's hook, makes the binder's hook run it, counted as such a function;
--               `isGuarded` tells whether the binder's hook is the one set
--   atNextStep  runs a function, protected, at the script's next step, in place of the hook for that step
--
-- A member whose form compiled code may call gets a Lua function in front of its C function. Inside a trace it checks
-- what the C function would and calls through the FFI, handing over each parameter as a number or a pointer and taking
-- the first result as what the call gives, the others from the site's block of numbers, so that it makes no Lua
-- object. The interpreter, for which a call through the FFI costs several times a C function's, goes on to the C
-- function until the JIT has compiled a small trace of the member's own (below), and then reaches the FFI through that
-- trace. What the FFI call does not take goes on as it came, to the function of the member's next form or to the C
-- function, and every error is raised by a C function, so that the texts are the same on every way.
--
-- Which way a call goes is told by `recording`: true while the JIT records a trace, false at any other time. No Lua code
-- assigns it, so the recorder takes the value that it finds, true, as a constant of the trace, which then holds only
-- the FFI call and no test; the interpreter reads false. Only the handler of the JIT's trace events below sets it, from
-- outside, through the debug library. For the recorder to take it as a constant, the function that reads it must be
-- the only closure of its prototype: every function here that stands in front of a C function is compiled for itself.
--
-- Every such function takes `...`: the JIT never starts a trace at the entry of such a function, only records it into
-- its callers' traces. A function whose own traces kept failing would be barred from traces for good, and with it every
-- compiled loop that reaches it. The two in front of a class's __index and __newindex are the exception (below).
-- The other functions here take `...` too, since a script's handler of trace exits may reach them: a trace that the JIT
-- had started at a function's entry goes wrong when it runs inside that handler.
local native = ...
local ok, ffi = pcall(require, "ffi")
if not ok or not jit then return nil end

-- Scripts may change or drop any global later: what this file calls after it has run is kept here.
local jitStatus, type, select, concat, loadstring = jit.status, type, select, table.concat, loadstring
local pairs, ipairs, next, unpack, huge, pcall, xpcall, error = pairs, ipairs, next, unpack, math.huge, pcall, xpcall,
    error
local tostring, traceback, format, sub = tostring, debug.traceback, string.format, string.sub
local slots, status, forgetKeys = native.slots, native.status, native.forgetKeys
local interrupting, guardHook, isGuarded, atNextStep = native.interrupting, native.guardHook, native.isGuarded,
    native.atNextStep

local siteType = ffi.typeof(native.site)
local interrupters = ffi.cast(native.interruptersType, native.interrupters)
local function laidOutAsTheBinders(...)
    local layout = native.siteLayout
    if ffi.sizeof(siteType) ~= layout.size then return false end
    for _, field in ipairs({"host", "form", "status", "results"}) do
        if ffi.offsetof(siteType, field) ~= layout[field] then return false end
    end
    return true
end
assert(laidOutAsTheBinders(), "the call site's layout differs from the binder's")

local luaTypes = {[slots.number] = "number", [slots.boolean] = "boolean", [slots.text] = "string"}

local entries = {}
local function entryFor(pointers, numbers, ...)
    local key = pointers .. ":" .. numbers
    if entries[key] then return entries[key] end
    local entry = native.entries[pointers][numbers]
    entries[key] = ffi.cast(entry.declaration, entry.address)
    return entries[key]
end

local function check(slot, name, ...)
    -- The binder reads a userdata as an object only where it is one of its live boxes.
    if slot == slots.reference then return format("type(%s) == \"userdata\"", name) end
    return format("type(%s) == %q", name, luaTypes[slot])
end

local function number(slot, name, ...)
    if slot == slots.number then return name end
    if slot == slots.boolean then return format("%s and 1 or 0", name) end
    if slot == slots.text then return "#" .. name end
end

local function result(slot, index, ...)
    local value = index == 0 and "first" or format("out[%d]", index)
    if slot == slots.boolean then return value .. " ~= 0" end
    return value
end

-- The one `recording` that every function in front of a C function reads, held by this function's only upvalue.
local recording = false
local function recordingHolder(...) return recording end

-- Whether the JIT is off for the whole state, which every function in front of a C function reads too, and which only
-- the switches below set, from outside, as `recording` is set: a function that a script kept from before the switch
-- then goes straight on to the C function, which serves the interpreter best.
local off = false
local function offHolder(...) return off end

-- The debug library's own, which the one that scripts get keeps away from the functions of this file and of those that
-- it compiles.
local getupvalue, upvaluejoin, setupvalue, getinfo = native.getupvalue, native.upvaluejoin, native.setupvalue,
    debug.getinfo


-- The JIT keeps one handler for each kind of event. The binding's handler of trace events sets `recording`, and then
-- calls the one that a script attached, so that scripts attach and detach theirs as before. A build of the JIT without
-- its events can't tell traces from the interpreter, and leaves the C functions alone.
--
-- The script's handler runs between two steps that the JIT records, where it gives up a trace, and is called as
-- `interrupting` says. The JIT can't flush its traces while it records one, from its start on: it would crash. The
-- flushes asked for then, by a handler of the JIT's events or by the profiler's callback, which runs at any step, are
-- put off: a flush of all traces, if one was asked for, or else each one asked for, and then the start or stop of the
-- profiler asked for last, which flushes too. They are done once the trace stops or is aborted, after the script's
-- handler has seen that event, and an error of one is told as an error of the handler.
local attach, flush, scriptHandler = jit.attach, jit.flush, nil
local putOff = {}

-- Whether the JIT may flush now.
local function mayFlush(...) return not recordingHolder() end

local function runPutOff(...)
    if next(putOff) == nil then return true end
    local asked = putOff
    putOff = {}
    local ran, message = true, nil
    local function run(call, ...)
        local done, failure = pcall(call.run, unpack(call, 1, call.n))
        if ran and not done then ran, message = false, failure end
    end
    for _, call in ipairs(asked) do run(call) end
    if asked.profiler then run(asked.profiler) end
    return ran, message
end

local attached = pcall(attach, function(what, ...)
    setupvalue(recordingHolder, 1, what == "start")
    local ran, message = true, nil
    if scriptHandler then ran, message = pcall(interrupting, scriptHandler, what, ...) end
    if what ~= "start" then
        local done, failure = runPutOff()
        if ran then ran, message = done, failure end
    end
    if not ran then error(message, 0) end
end, "trace")
if not attached then return nil end
-- A flush is checked when it is asked for, as the JIT's own function checks it, and `true`, the function that asks,
-- is named then.
jit.flush = function(...)
    if mayFlush() then return flush(...) end
    local first, count = ..., select("#", ...)
    local kind = type(first)
    if kind ~= "nil" and kind ~= "number" and kind ~= "function" and first ~= true then return flush(...) end
    if putOff.all then return end
    if kind == "nil" then putOff = {all = true, profiler = putOff.profiler} end
    local asked = {run = flush, n = count, ...}
    if first == true then asked[1] = getinfo(2, "f").func end
    putOff[#putOff + 1] = asked
end
-- A script's handler of the JIT's other events runs between two steps that it records, too: the JIT gets a function
-- that calls it as `interrupting` says, the same one for each attaching of it, so that detaching the script's handler
-- detaches it. What it does not take goes on exactly as it came, so that a mistake is told as the JIT's own function
-- tells it. A handler of trace exits gets one that calls it once the exit is done, at the script's next step, with
-- what the exit gave: inside the exit, the JIT crashes at a flush, and compiled code that runs there, the members'
-- functions as any other, gives wrong results and can leave the interrupted code's wrong too. Its error is logged
-- with its stack, as any other that nobody handled.
-- Weak both ways: the JIT holds the function that it got while the script's handler is attached.
local wrappers, exitWrappers = setmetatable({}, {__mode = "kv"}), setmetatable({}, {__mode = "kv"})
local function wrapperOf(handler, ...)
    wrappers[handler] = wrappers[handler] or function(...) return interrupting(handler, ...) end
    return wrappers[handler]
end
--- Logs an error that nobody handled, with the stack from `level` on: by default that of the function that raised, as
--- the handler of an `xpcall`.
local function reportUnhandled(problem, level, ...)
    local _, message = pcall(tostring, problem)
    native.reportError(type(message) == "string" and message or "an error without a text",
                       sub(traceback("", level or 2), 2))
end
local exitCalls = {}
local function callExitHandlers(...)
    local calls = exitCalls
    exitCalls = {}
    for _, call in ipairs(calls) do xpcall(interrupting, reportUnhandled, call.handler, unpack(call, 1, call.n)) end
end
local function exitWrapperOf(handler, ...)
    exitWrappers[handler] = exitWrappers[handler] or function(...)
        exitCalls[#exitCalls + 1] = {handler = handler, n = select("#", ...), ...}
        atNextStep(callExitHandlers)
    end
    return exitWrappers[handler]
end
jit.attach = function(...)
    local handler, event = ...
    if type(handler) ~= "function" then return attach(...) end
    if event == "trace" then
        scriptHandler = handler
        return
    end
    if event == nil then
        if handler == scriptHandler then scriptHandler = nil end
        if wrappers[handler] then attach(wrappers[handler]) end
        if exitWrappers[handler] then attach(exitWrappers[handler]) end
        return attach(...)
    end
    if type(event) ~= "string" then return attach(...) end
    return attach(event == "texit" and exitWrapperOf(handler) or wrapperOf(handler), event)
end

-- The callback of the JIT's profiler runs at any step of a script, and is called as `interrupting` says. The JIT ends
-- the whole process when the callback raises: its error is logged with its stack instead, as any other that nobody
-- handled, and the profiler stops. Starting and stopping the profiler flush the traces, and are put off as above
-- where the JIT can't flush: until they are done, the samples that still come are passed over.
local hasProfiler, profiler = pcall(require, "jit.profile")
if hasProfiler then
    local startProfiler, stopProfiler = profiler.start, profiler.stop
    local passing = false
    local function change(run, ...)
        passing = true
        if not mayFlush() then
            putOff.profiler = {run = change, n = select("#", ...) + 1, run, ...}
            return
        end
        passing = false
        return run(...)
    end
    local function reportAndStop(problem, ...)
        reportUnhandled(problem, 3)
        change(stopProfiler)
    end
    -- What it does not take goes on exactly as it came, and a mistake is told then.
    profiler.start = function(...)
        local mode, callback = ...
        local kind = type(mode)
        if select("#", ...) < 2 or type(callback) ~= "function" or
            kind ~= "nil" and kind ~= "string" and kind ~= "number" then
            return startProfiler(...)
        end
        return change(startProfiler, mode, function(...)
            if passing then return end
            return interrupting(xpcall, callback, reportAndStop, ...)
        end)
    end
    profiler.stop = function(...) return change(stopProfiler, ...) end
    -- A script that loads its modules anew, clearing `package.loaded`, gets this table again, not a new one with the
    -- JIT's own `start`.
    package.preload["jit.profile"] = function() return profiler end
end

-- A script's hook runs between any two steps of a script, also between a call through the FFI and the reading of what
-- it gave, which a call that the hook made through the same site would overwrite: the binder's hook runs it as an
-- interrupter, in front of the debug library's, which the debug library's own functions see as before. A mistake is
-- told as the debug library's own function tells it.
-- The debug library's `gethook` then calls the binder's an external hook: the script's own function is given in its
-- place, as `sethook` was handed it, and nothing of the hooks is changed to read it.
local sethook, gethook, scriptHook = debug.sethook, debug.gethook, nil
debug.sethook = function(...)
    if not pcall(sethook, ...) then return sethook(...) end
    local first = ...
    if type(first) == "thread" then
        scriptHook = select(2, ...)
    else
        scriptHook = first
    end
    guardHook()
end
-- The debug library's reads no arguments, and raises no error.
debug.gethook = function(...)
    local hook, mask, count = gethook(...)
    if hook == "external hook" and isGuarded() then hook = scriptHook end
    return hook, mask, count
end

--- Compiles `source`, a chunk that gives functions, called with `...`, and joins each one's `recording` to the one
--- that the trace events set.
local function compileFronts(source, ...)
    local fronts = {loadstring(source, "=binding")(...)}
    for _, front in ipairs(fronts) do
        for i = 1, huge do
            local name = getupvalue(front, i)
            if name == nil then break end
            if name == "recording" then upvaluejoin(front, i, recordingHolder, 1) end
            if name == "off" then upvaluejoin(front, i, offHolder, 1) end
        end
    end
    return unpack(fronts)
end

-- The source of the functions in front of a form, once for each form of parameters and results, with the number of
-- pointers and of numbers that its entry takes. The chunk gives two: one that takes any arguments and hands a call
-- with as many as the form's parameters to the other, which takes just those, and which the class's __index and
-- __newindex call. The first counts its arguments, which the interpreter does slowly: a call of `select` costs it
-- about as much as the FFI call itself. So the first has two ways. A trace that records it takes the first, which
-- `recording` makes the only one there. The interpreter takes the second, a loop that runs once: the JIT compiles
-- that loop by itself once the interpreter has run it often, counting and picking the arguments in its trace, which
-- returns through the interpreter, and interpreted code then reaches the FFI through that trace at about the cost of
-- a C function written by hand. The loop reads each argument by `select` and calls through the FFI itself, as the JIT
-- records in a trace that starts inside a function taking `...`; what the FFI call does not take leaves that trace and
-- goes on by a tail call, so that an error names the line of the script. No trace of a caller ever meets the loop, so
-- callers are never broken up at it.
local callers = {}
local function callerSource(parameters, results, ...)
    local key = parameters .. ":" .. results
    if callers[key] then return callers[key] end
    local names, checks, handed, numbers, outs = {}, {}, {"site"}, {}, {}
    for i = 1, #parameters do
        local slot, name = sub(parameters, i, i), "a" .. i
        names[i], checks[i], numbers[#numbers + 1] = name, check(slot, name), number(slot, name)
        if slot == slots.reference or slot == slots.text then handed[#handed + 1] = name end
    end
    local pointers = #handed - 1
    for i = 1, #numbers do handed[#handed + 1] = numbers[i] end
    for i = 1, #results do outs[i] = result(sub(results, i, i), i - 1) end
    local given = concat(names, ", ")
    local picked = {}
    for i = 1, #parameters do picked[i] = format("(select(%d, ...))", i) end
    -- The call through the FFI, inside a trace, of the arguments named in `given`; `raised` names them for `raise`.
    local function throughTheFfi(raised, ...)
        return concat({
            "if recording" .. (#checks > 0 and (" and " .. concat(checks, " and ")) or "") .. " then",
            "local first = entry(" .. concat(handed, ", ") .. ")",
            "if first == first then return " .. concat(outs, ", ") .. " end",
            -- A call that the binder refused leaves the site to the call that it interrupted, which reads it later.
            "if interrupters[0] == 0 then",
            "local status = site.status",
            format("if status == %d then return %s end", status.done, concat(outs, ", ")),
            format("if status == %d then return raise(%s) end", status.raised, raised),
            "end",
            "end"}, "\n")
    end
    -- What it does not take goes on exactly as it came, to the next form's function or to the C function, always by
    -- a tail call, so that an error names the line of the script that called.
    local source = concat({
        "local ffi, siteType, entry, type, select, interrupters, host, form, slow, raise = ...",
        "local recording, off = false, false",
        "local site = ffi.new(siteType, host, form)",
        "local out = site.results",
        "local function call(" .. given .. ")",
        throughTheFfi(given),
        "return slow(" .. given .. ")",
        "end",
        "return function(...)",
        "if recording then",
        format('if select("#", ...) == %d then return call(...) end', #parameters),
        "return slow(...)",
        "end",
        "if off then return slow(...) end",
        "while true do",
        format('if select("#", ...) == %d then', #parameters),
        #parameters > 0 and format("local %s = %s", given, concat(picked, ", ")) or "",
        throughTheFfi("..."),
        "end",
        "return slow(...)",
        "end",
        "end, call"}, "\n")
    callers[key] = {source = source, pointers = pointers, numbers = #numbers}
    return callers[key]
end

local compiled = {}

--- The two functions that call the form through the FFI and give what they do not take to `slow`, one for any
--- arguments and one for exactly the form's parameters; nil while the JIT is off, when the C function serves best.
function compiled.call(parameters, results, host, form, slow, raise, ...)
    if not jitStatus() then return nil end
    local caller = callerSource(parameters, results)
    return compileFronts(caller.source, ffi, siteType, entryFor(caller.pointers, caller.numbers), type, select,
                         interrupters, host, form, slow, raise)
end

-- The classes' metatables, with their C __index and __newindex and the caches of their members. While the JIT runs, Lua
-- functions stand in front of the C ones, which compiled code follows without leaving its trace, and which hand the
-- interpreter on to each member's own function. While the JIT is off, or on a platform without it, the C functions
-- alone serve. A metatable that the binder let go, having run out of memory before it was done, goes with its entry.
local classes = setmetatable({}, {__mode = "k"})

-- The getters and setters in the caches take exactly their parameters: the Lua function of a form that compiled code
-- may call, or the C function of one that it may not, such as a getter that makes a record, which then needs no key.
--
-- The functions in front of __index and __newindex take exactly their arguments, so that the JIT starts a trace at
-- their entry once the interpreter has called them often: interpreted code then reads and writes a property through
-- the FFI, inside that trace, at about the cost of a C __index written by hand, where it went on to the member's C
-- function at half as much again. Such a trace returns to the interpreter, which a compiled caller's trace records
-- across rather than stopping at, and it ends before any call of a C function, so that an error which one raises, as
-- for a missing member, does not fail it. A loop of their own, as the members' functions have, would fail: the JIT
-- can't record a loop's return to a metamethod's caller.
local indexSource = [[
local getters, values, index = ...
return function(self, key)
    local getter = getters[key]
    if getter then return getter(self) end
    local value = values[key]
    if value ~= nil then return value end
    return index(self, key)
end]]

local newIndexSource = [[
local setters, newindex = ...
return function(self, key, value)
    local setter = setters[key]
    if setter then return setter(self, value) end
    return newindex(self, key, value)
end]]

-- What is kept of each class, in the array part of a small table: its C __index and __newindex, and its caches. While
-- the JIT runs, its metatable's __index and __newindex are the Lua functions in front of the C ones; while it is off,
-- the C ones alone, and the Lua ones are let go, so that a state without the JIT has no more to collect than one that
-- never had it.
local INDEX, NEWINDEX, MEMBERS, VALUES, GETTERS, SETTERS = 1, 2, 3, 4, 5, 6

local function apply(metatable, class, ...)
    local setters, compiling = class[SETTERS], jitStatus()
    if compiling and metatable.__index == class[INDEX] then
        metatable.__index = compileFronts(indexSource, class[GETTERS], class[VALUES], class[INDEX])
        if setters then metatable.__newindex = compileFronts(newIndexSource, setters, class[NEWINDEX]) end
    elseif not compiling then
        metatable.__index = class[INDEX]
        if setters then metatable.__newindex = class[NEWINDEX] end
    end
end

--- Takes the metatable of a class, whose __index is its C function, and its caches: every member by name, the values
--- that compiled code may take as they are, and the getters and setters that it calls; no setters for a class that
--- keeps its own __newindex.
function compiled.class(metatable, members, values, getters, setters, ...)
    local class = {metatable.__index, metatable.__newindex, members, values, getters, setters}
    classes[metatable] = class
    apply(metatable, class)
end

-- Switching the JIT on or off for the whole state, as a call without arguments or with nil does, empties every
-- class's caches, so that each member is made anew, through the FFI or not, and sets its metatable's __index for the
-- new mode. A switch for one function changes nothing here: that function, run by the interpreter, calls the same
-- members as compiled code does.
local function remake(...)
    -- A finaliser that runs meanwhile may meet a class for the first time and add it: the loop goes over a list.
    local known = {}
    for metatable in pairs(classes) do known[#known + 1] = metatable end
    for _, metatable in ipairs(known) do
        local class = classes[metatable]
        for i = MEMBERS, SETTERS do
            local cache = class[i]
            if cache then
                for key in pairs(cache) do cache[key] = nil end
            end
        end
        -- A key that the C functions know would pass the emptied caches by, and never fill them again.
        forgetKeys(class[INDEX])
        apply(metatable, class)
    end
end

for _, name in ipairs({"on", "off"}) do
    local switch = jit[name]
    jit[name] = function(...)
        -- A call for one function is a tail call, so that the level that it names stays the caller's.
        if select("#", ...) > 0 and (...) ~= nil then return switch(...) end
        switch()
        setupvalue(offHolder, 1, not jitStatus())
        remake()
    end
end

return compiled
