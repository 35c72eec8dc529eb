-- The finalisers that the FFI runs, and those of proxies, are called protected, and their errors are logged as any
-- other that nobody handled. LuaJIT raises a finaliser's error wherever the collector happens to run it, and where
-- that is compiled code leaving its trace, the raise ends the process.
local errors = require "engine.errors"

-- Kept from the start, so that a script that changes or drops the globals still has its finalisers guarded.
local getmetatable, newproxy, next, pairs, pcall, rawequal, rawget, rawset, select, setmetatable, tonumber, type =
    getmetatable, newproxy, next, pairs, pcall, rawequal, rawget, rawset, select, setmetatable, tonumber, type
local guard = errors.Guard

-- The collector calls what the metatable of a proxy holds raw as its __gc, which a script may set at any time. So the
-- metatable that getmetatable gives the script stands in for the proxy's own, which takes every field that the script
-- sets there but __gc and __metatable: its own __gc calls the script's protected, and its own __metatable is always
-- the script's or the stand-in, so that getmetatable never hands out the own one. The raw functions and pairs reach
-- the stand-in's record, so that the stand-in reads, walks and takes fields as the own one would with the script's.
local recordOfStandIn = setmetatable({}, {__mode = "kv"})

local function readField(record, key)
    if rawequal(key, "__gc") then return record.finaliser end
    if rawequal(key, "__metatable") then return record.shown end
    return rawget(record.own, key)
end

local function writeField(record, key, value)
    if rawequal(key, "__gc") then
        record.finaliser = value
    elseif rawequal(key, "__metatable") then
        record.shown = value
        rawset(record.own, key, rawequal(value, nil) and record.standIn or value)
    else
        rawset(record.own, key, value)
    end
end

-- The own metatable always holds __gc and __metatable, which are passed over where the script's are nil.
local function nextField(record, key)
    local value
    repeat
        key = next(record.own, key)
        if not rawequal(key, nil) then value = readField(record, key) end
    until rawequal(key, nil) or not rawequal(value, nil)
    return key, value
end

local function guardFinaliser(proxy)
    local record = {own = getmetatable(proxy)}
    record.standIn = setmetatable({}, {
        __index = function(_, key) return readField(record, key) end,
        __newindex = function(_, key, value) writeField(record, key, value) end,
    })
    recordOfStandIn[record.standIn] = record
    rawset(record.own, "__gc", function(object)
        local finaliser = record.finaliser
        if not rawequal(finaliser, nil) then guard(finaliser, object) end
    end)
    rawset(record.own, "__metatable", record.standIn)
end

-- A proxy made with the metatable of another shares it, and its finaliser with it.
if newproxy then
    _G.newproxy = function(...)
        local base = ...
        if not rawequal(base, true) then return newproxy(...) end
        local proxy = newproxy(true)
        guardFinaliser(proxy)
        return proxy
    end

    -- What is no stand-in goes on as a tail call, so that a mistake is told as the library's own function tells it.
    function _G.rawget(object, key)
        local record = recordOfStandIn[object]
        if record then return readField(record, key) end
        return rawget(object, key)
    end

    function _G.rawset(object, key, value)
        local record = recordOfStandIn[object]
        if not record then return rawset(object, key, value) end
        writeField(record, key, value)
        return object
    end

    local function nextOfStandIns(object, key)
        local record = recordOfStandIn[object]
        if record then return nextField(record, key) end
        return next(object, key)
    end
    _G.next = nextOfStandIns

    function _G.pairs(object)
        if recordOfStandIn[object] then return nextOfStandIns, object, nil end
        return pairs(object)
    end
end

local hasFfi, ffi = pcall(require, "ffi")
if not hasFfi then return end
local cast, gc, metatype = ffi.cast, ffi.gc, ffi.metatype

-- A null pointer equals nil, and calling one would end the process. Its address is compared as a plain pointer, since
-- other FFI data asks its type's own equality even of nil; data that is no pointer is never null, and a number of the
-- FFI's, which casts to an address too, is no pointer.
local function isNone(finaliser)
    if rawequal(finaliser, nil) then return true end
    if type(finaliser) ~= "cdata" or not rawequal(tonumber(finaliser), nil) then return false end
    local isPointer, address = pcall(cast, "const void *", finaliser)
    return isPointer and address == nil
end

-- nil or a null pointer takes a finaliser away, and anything else is called as one, so that what cannot be is an
-- error that is told.
local function guarded(finaliser)
    if isNone(finaliser) then return nil end
    return function(object) guard(finaliser, object) end
end

-- What it does not take goes on exactly as it came, so that a mistake is told as the FFI's own function tells it.
ffi.gc = function(...)
    if select("#", ...) < 2 then return gc(...) end
    local cdata, finaliser = ...
    return gc(cdata, guarded(finaliser))
end

-- The FFI reads a type's metatable as it is when the type is declared, and it must not change afterwards: its copy
-- holds the guarded finaliser, and the script's own table stays as it was. The FFI passes over any argument after
-- the metatable, and so does this.
ffi.metatype = function(...)
    local ctype, metatable = ...
    if select("#", ...) < 2 or type(metatable) ~= "table" or rawequal(rawget(metatable, "__gc"), nil) then
        return metatype(...)
    end
    local copy = {}
    for key, value in next, metatable do copy[key] = value end
    copy.__gc = guarded(rawget(metatable, "__gc"))
    return metatype(ctype, copy)
end
