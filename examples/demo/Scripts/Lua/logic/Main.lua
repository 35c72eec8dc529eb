-- The game's entry. It plays the chapters one after another: each is a module in chapters/ that returns a function,
-- which runs as a routine and raises an error if something is not as it should be. What a chapter builds may stay.
local Routine = Engine.Routine

local CHAPTERS = {
    "update",
    "basics",
    "network",
    "music",
    "field",
    "journal",
    "portrait",
    "tour",
}

-- In the client's own seconds, which --step fixes for each frame: a replay's touches come by frame number, so a slow
-- machine (or an emulator) must not cut a chapter short before they arrive.
local CHAPTER_TIME_LIMIT = 240

local function play(chapter)
    print("demo: " .. chapter)
    local finished = false
    local routine = Routine.Start(function()
        require("chapters." .. chapter)()
        finished = true
    end)

    local deadline = Engine.Time.unscaledTime + CHAPTER_TIME_LIMIT
    Routine.WaitUntil(function() return not Routine.IsRunning(routine) or Engine.Time.unscaledTime > deadline end)
    Routine.Stop(routine)
    if not finished then warn(("demo: the chapter '%s' did not finish"):format(chapter)) end
    return finished
end

local function playAll()
    local allFinished = true
    for _, chapter in ipairs(CHAPTERS) do
        allFinished = play(chapter) and allFinished
    end
    print("demo: done")
    -- In a window the player goes on; without one there is nobody to close it.
    if Engine.Application.isHeadless then Engine.Application.Quit(allFinished and 0 or 1) end
end

Velk.Main = {}

function Velk.Main.Main()
    Routine.Start(playAll)
end

function Velk.Main.OnLevelWasLoaded(sceneName)
    print("demo: entered the scene " .. sceneName)
end
