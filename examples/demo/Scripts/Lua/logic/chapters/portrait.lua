-- The hero in festive dress: three skinned parts combined into one mesh, and photographed into the UI.
local Assets = require "assets"
local Widgets = require "widgets"

local PHOTO_LAYER = 20
local PARTS = { "Robe", "Face", "Hat" }
local BONES = { "Hips", "Neck" }

-- A game would load each part from a bundle of its own. Here they all come with the model, and are taken off it.
local function takeOff(model, name)
    local worn = model.transform:Find(name):GetComponent(Engine.SkinnedMeshRenderer)
    local part = Velk.SkinnedMeshCombinerHolder.New()
    part.mesh, part.material, part.bonenames = worn.sharedMesh, worn.sharedMaterial, BONES
    Engine.Object.Destroy(worn.gameObject)
    return part
end

local function dress(model)
    local parts = {}
    for index, name in ipairs(PARTS) do parts[index] = takeOff(model, name) end
    Velk.SkinnedMeshCombiner.CombineObject(model, parts, PARTS, 64)
end

local function photograph(model)
    local frame = Widgets.Box(Velk.UIManagerUtil.canvas.transform, { 1096, 24, 160, 200 }, Widgets.PANEL)
    Framework.PhotoProducerCache.Instance:SetCullingLayer(PHOTO_LAYER)
    local photo = Framework.PhotoBase.Add(Widgets.Rect(frame.transform, { 0, 0, 160, 200 }).gameObject)
    photo:TurnOn()
    photo:ShowTarget(model, true)
    photo:SetCameraPosition(0, 1.1, -2.6)
end

return function()
    local model = Engine.Object.Instantiate(Assets.Load("world", "Mage", Engine.SceneObject))
    dress(model)
    photograph(model)

    local neck = model.transform:Find("Hips/Neck")
    Engine.UpdateEvent:Add(function()
        neck.localEulerAngles = Engine.Vector3(0, 0, 10 * math.sin(2 * Engine.Time.time))
    end)
end
