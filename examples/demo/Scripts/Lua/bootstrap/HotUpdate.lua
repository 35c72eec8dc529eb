-- The first script that the client runs. It brings the content up to date and then asks for the game to start.
local HotUpdate = {}

local function startGame()
    Engine.SceneObject.Find("Root/Managers/LuaManager"):SendMessage("StartupGame")
end

function HotUpdate:Main()
    startGame()
end

function HotUpdate:onLoadedLuaScriptFailed(message)
    warn("demo: the game cannot be loaded: " .. message)
    Engine.Application.Quit(1)
end

return HotUpdate
