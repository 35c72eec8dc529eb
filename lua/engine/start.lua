-- The first script of every state: it routes loading and printing through the client, and completes the Engine
-- namespace.
local native = Engine.Binding

-- Kept from the start, so that a script that changes or drops the globals still loads and prints.
local error, pcall, select, tostring, type = error, pcall, select, tostring, type
local concat, format, gsub = table.concat, string.format, string.gsub

-- Scripts that come from bundles come only from there: a file on the host's Lua or C module paths is code that no
-- manifest has checked.
local function unlessFromBundles(searcher)
    return function(module)
        if not native.FromBundles() then return searcher(module) end
    end
end

for index = 2, #package.loaders do package.loaders[index] = unlessFromBundles(package.loaders[index]) end

table.insert(package.loaders, 2, function(module)
    local path = gsub(module, "%.", "/")
    return native.LoadScript(path) or native.PlacesTried(path)
end)

local function printer(write)
    return function(...)
        local texts = {...}
        for i = 1, select("#", ...) do texts[i] = tostring(texts[i]) end
        write(concat(texts, "\t"))
    end
end

print = printer(native.Print)
warn = printer(native.Warn)

local standardLoadfile = loadfile

local function loadScriptFile(fileName)
    if type(fileName) == "string" then
        local loaded, chunk = pcall(native.LoadScript, fileName)
        if not loaded then return nil, chunk end
        if chunk then return chunk end
    end
    if not native.FromBundles() then return standardLoadfile(fileName) end
    local places = type(fileName) == "string" and native.PlacesTried(fileName) or ""
    return nil, format("script '%s' not found:%s", tostring(fileName), places)
end

loadfile = loadScriptFile

function dofile(fileName)
    local chunk, problem = loadScriptFile(fileName)
    if not chunk then error(problem, 2) end
    return chunk()
end

require "engine.finalisers"
local Event = require "engine.event"

Engine.Event = Event
Engine.Routine = require "engine.routine"

for _, name in ipairs {"UpdateEvent", "LateUpdateEvent", "FixedUpdateEvent", "GuiEvent"} do
    Engine[name] = Event.New("Engine." .. name)
end

for _, name in ipairs {"AppFocusEvent", "AppPauseEvent", "AppQuitEvent"} do
    _G[name] = Event.New(name)
end

-- Games define their entry table as Velk.Main.
Velk = Velk or {}
