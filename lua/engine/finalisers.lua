-- The finalisers that the FFI runs are called protected, and their errors are logged as any other that nobody
-- handled. LuaJIT raises a finaliser's error wherever the collector happens to run it, and where that is compiled code
-- leaving its trace, the raise ends the process.
local errors = require "engine.errors"
local hasFfi, ffi = pcall(require, "ffi")
if not hasFfi then return end

-- Kept from the start, so that a script that changes or drops the globals still has its finalisers guarded.
local next, pcall, rawequal, rawget, select, tonumber, type = next, pcall, rawequal, rawget, select, tonumber, type
local cast, gc, metatype, guard = ffi.cast, ffi.gc, ffi.metatype, errors.Guard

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
