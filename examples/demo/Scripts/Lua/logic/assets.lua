-- Loading for routines: each function returns once its load has ended.
local Assets = {}

local function await(start)
    local results
    start(function(...) results = { ... } end)
    Engine.Routine.WaitUntil(function() return results end)
    return results[1], results[2]
end

function Assets.Load(bundle, name, class)
    local asset, failed = await(function(done) Velk.BundleManager.LoadAssetAsync(bundle, name, class, done) end)
    assert(not failed, "cannot load " .. name)
    return asset
end

function Assets.EnterScene(bundle, name)
    local outcome = await(function(done) Velk.BundleManager.LoadSceneAsync(bundle, name, false, done) end)
    assert(outcome == "success", "cannot enter " .. name)
end

return Assets
