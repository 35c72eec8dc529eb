-- The first script of every state: it routes loading and printing through the client, and completes the Engine
-- namespace.
local native = Engine.Binding

table.insert(package.loaders, 2, function(module)
    local path = module:gsub("%.", "/")
    return native.LoadScript(path) or native.PlacesTried(path)
end)

local function printer(write)
    return function(...)
        local texts = {...}
        for i = 1, select("#", ...) do texts[i] = tostring(texts[i]) end
        write(table.concat(texts, "\t"))
    end
end

print = printer(native.Print)
warn = printer(native.Warn)

local standardDofile = dofile

function dofile(fileName)
    local chunk = type(fileName) == "string" and native.LoadScript(fileName)
    if chunk then return chunk() end
    return standardDofile(fileName)
end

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
