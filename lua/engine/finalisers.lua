-- The finalisers that the FFI runs, and those of proxies, are called protected, and their errors are logged as any
-- other that nobody handled. LuaJIT raises a finaliser's error wherever the collector happens to run it, and where
-- that is compiled code leaving its trace, the raise ends the process.
local errors = require "engine.errors"

-- Kept from the start, so that a script that changes or drops the globals still has its finalisers guarded.
local getmetatable, newproxy, next, pcall, rawequal, rawget, rawset, select, setmetatable, tonumber, type =
    getmetatable, newproxy, next, pcall, rawequal, rawget, rawset, select, setmetatable, tonumber, type
local guard = errors.Guard

-- The collector calls what the metatable of a proxy holds raw as its __gc, which a script may set at any time. So the
-- metatable that getmetatable gives the script stands in for the proxy's own, which takes every field that the script
-- sets there but __gc: its own __gc calls the script's protected.
local function guardFinaliser(proxy)
    local own, finaliser = getmetatable(proxy), nil
    local given = setmetatable({}, {
        __index = function(_, key)
            if rawequal(key, "__gc") then return finaliser end
            return rawget(own, key)
        end,
        __newindex = function(_, key, value)
            if rawequal(key, "__gc") then
                finaliser = value
            else
                rawset(own, key, value)
            end
        end,
    })
    rawset(own, "__gc", function(object)
        if not rawequal(finaliser, nil) then guard(finaliser, object) end
    end)
    rawset(own, "__metatable", given)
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
