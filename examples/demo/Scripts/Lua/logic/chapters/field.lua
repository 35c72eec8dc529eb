-- A hero on a field under the fog of war. Tap the ground or drag anywhere to walk; the button shoots.
local Assets = require "assets"
local Deeds = require "deeds"
local Widgets = require "widgets"

local find = Engine.SceneObject.Find
local TAP_WALK = 1

local function followWithCamera(hero)
    local follow = Framework.CameraMmoFollow.Get(find("Eye"))
    follow.toArg.pitchAngle, follow.toArg.dist, follow.toArg.fov = 42, 12, 50
    follow.SmoothLag = 0.15
    follow:SetAutoFocusTransfrom(hero.transform)
    follow:ApplyDirectly()
    return follow
end

-- The follow camera gives way while the cutscene circles the shrine.
local function showShrine(follow)
    local V, gold = Engine.Vector3, Engine.Color(1, 0.82, 0.29)
    local closeUp = {
        id = "shrine", des = "The shrine wakes", duration = 2, startDelay = 0, endDelay = 0,
        startFade = true, clrStart = gold, endFade = false, clrEnd = gold,
        cameraDistS = 5, cameraAngleS = V(-30, 90, 0), lookAtS = V(0, 1, 0),
        cameraDistE = 11, cameraAngleE = V(-48, 180, 0), lookAtE = V(0, 0, 0),
    }
    follow.enabled = false
    find("Eye"):GetComponent(Velk.Cutscene.CameraAnimationManager):CloseUpCamera(find("Shrine").transform, closeUp, function()
        follow.enabled = true
        follow:ApplyDirectly()
        Deeds.Note("watched the cutscene")
    end)
end

local function walkOnTap(hero)
    local steer = hero:GetComponent(Velk.PlayerSteer)
    local picker = find("Eye"):AddComponent(Velk.ClickTrigger)
    local ground = 2 ^ find("Ground").layer
    picker.layerMask, picker.layerMask4End = ground, ground
    picker.callBack4End = function(_, hit) steer:SetTargetPosition(hit.point, TAP_WALK) end
    steer.onTargetReached:Add(function(reason)
        if reason == TAP_WALK then Deeds.Note("walked to a tap") end
    end)
end

local function walkByStick(hero, canvas)
    local stick = Engine.Object.Instantiate(Assets.Load("world", "Stick", Engine.SceneObject), canvas)
    local controller = stick:GetComponent(Velk.JoystickController)
    controller.Target = hero.transform
    controller.onMoveEnd:Add(function() Deeds.Note("walked by stick") end)
end

local function shoot(hero)
    Framework.AudioMgr.Instance:PlayEffect("shot.wav", function(source)
        if source then Deeds.Note("heard the shot") end
    end)
    local hand = hero.transform.position + Engine.Vector3(0, 1.2, 0)
    Velk.BulletMgr.ShootProjectile(hero, "Spark", hand, find("Monster").transform.position,
        { bulletMode = 0, penetrateDist = 0, bulletSpeed = 8, maxHeight = 2 },
        function() Deeds.Note("hit the monster") end, function() end)
end

return function()
    Assets.EnterScene("world", "Field")
    local hero, canvas = find("Hero"), Widgets.Canvas()
    local follow = followWithCamera(hero)
    walkOnTap(hero)
    walkByStick(hero, canvas)

    local hint = Widgets.Label(canvas, { 24, 660, 760, 40 }, "Tap or drag to reach the golden shrine. 点击或拖动，走向金色神坛。")
    Widgets.Button(canvas, { 1096, 636, 160, 60 }, "Shoot 射击", function() shoot(hero) end)
    find("Shrine"):GetComponent(Velk.ZoneTrigger).enterEvent:Add(function()
        hint.text = "<color=#FFD24A>The shrine wakes.</color> 神坛苏醒了。"
        if not Deeds.done["entered the shrine"] then showShrine(follow) end
        Deeds.Note("entered the shrine")
    end)
end
