-- Runs first. A real game brings its content up to date here; this one starts the game at once.
local HotUpdate = {}

function HotUpdate:Main()
    Engine.SceneObject.Find("Root/Managers/LuaManager"):SendMessage("StartupGame")
end

return HotUpdate
