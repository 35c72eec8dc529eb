-- What the player has done so far. The tour checks itself against this.
local Deeds = { done = {} }

function Deeds.Note(deed)
    if not Deeds.done[deed] then print("demo: " .. deed) end
    Deeds.done[deed] = true
end

return Deeds
