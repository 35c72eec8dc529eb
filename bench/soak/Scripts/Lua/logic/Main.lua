-- A long run of what a player does most: entering scenes, scrolling a long list, and going on line over TCP and KCP.
-- Each activity repeats in a routine of its own. Run it with `--frames N`: the counts are printed when the client quits.
local Scenes = require "scenes"
local Scrolling = require "scrolling"
local Network = require "network"

local ROUND_FRAMES = 200
local PROGRESS_FRAMES = 500

local done = { scenes = 0, scrolls = 0, sessions = 0 }

local function frame() return Engine.Time.frameCount end

-- Runs `activity` again and again, starting it at most once every `frames`.
local function repeatEvery(frames, activity)
    Engine.Routine.Start(function()
        while true do
            local start = frame()
            activity()
            Engine.Routine.WaitUntil(function() return frame() - start >= frames end)
        end
    end)
end

-- Each scene gets a list of its own, which goes when the scene is left.
local function enterAndScroll()
    Scenes.EnterNext()
    done.scenes = done.scenes + 1
    Scrolling.ScrollThroughAndBack()
    done.scrolls = done.scrolls + 1
end

local function goOnLine()
    Network.LogInAndFight()
    done.sessions = done.sessions + 1
end

function OnApplicationQuit()
    print(("soak: in %d frames, %d scenes entered, %d scrolls through a list of %d items and back, "
        .. "%d sessions of a TCP login and a KCP fight"):format(frame(), done.scenes, done.scrolls, Scrolling.ITEMS,
        done.sessions))
end

Velk.Main = {}

function Velk.Main.Main()
    repeatEvery(ROUND_FRAMES, enterAndScroll)
    if Network.loginPort then
        repeatEvery(ROUND_FRAMES, goOnLine)
    else
        warn("soak: SOAK_LOGIN_PORT names no game server, so the soak does not go on line")
    end
    -- The sampler outside reads these lines to know which frame its samples belong to.
    repeatEvery(PROGRESS_FRAMES, function()
        collectgarbage()
        print(("soak: frame %d, script heap %d KiB"):format(frame(), collectgarbage("count")))
    end)
end
