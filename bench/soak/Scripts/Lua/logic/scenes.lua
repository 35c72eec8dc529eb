-- Enters the scenes in turn, each from a bundle of its own, and lets go of the bundle of the scene that was left.
local Scenes = {}

local BUNDLES = { "meadow.scene", "cave.scene" }
local turn, current = 0, nil

function Scenes.EnterNext()
    turn = turn % #BUNDLES + 1
    local bundle, left = BUNDLES[turn], current

    local outcome
    Velk.BundleManager.LoadSceneAsync(bundle, bundle, false, function(result) outcome = result end)
    Engine.Routine.WaitUntil(function() return outcome end)
    assert(outcome == "success", "cannot enter " .. bundle)

    current = bundle
    if left then Velk.BundleManager.UnloadAssetBundle(left) end
end

return Scenes
