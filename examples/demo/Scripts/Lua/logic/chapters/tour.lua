-- With DEMO_TOUR set, waits until the touches of tour.input have done all that a player can do here.
local Deeds = require "deeds"

local EXPECTED = {
    "scrolled the list",
    "opened a branch",
    "followed the link to the party",
    "walked by stick",
    "entered the shrine",
    "watched the cutscene",
    "walked to a tap",
    "heard the shot",
    "hit the monster",
}

return function()
    if not os.getenv("DEMO_TOUR") then return end
    for _, deed in ipairs(EXPECTED) do
        Engine.Routine.WaitUntil(function() return Deeds.done[deed] end)
    end
end
