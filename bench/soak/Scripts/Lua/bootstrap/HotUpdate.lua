-- The soak has nothing to update: it asks for the game at once.
local HotUpdate = {}

function HotUpdate:Main()
    Engine.SceneObject.Find("Root/Managers/LuaManager"):SendMessage("StartupGame")
end

function HotUpdate:onLoadedLuaScriptFailed(message)
    warn("soak: the game cannot be loaded: " .. message)
    Engine.Application.Quit(1)
end

return HotUpdate
