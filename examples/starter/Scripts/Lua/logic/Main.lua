-- A small game that leans on what the script reference says: the arguments of callbacks and events, and the values
-- that new objects start with. It prints what it heard, and quits with 0 once everything came as described, or with
-- 1 and the first surprise.
Velk.Main = {}

local function expect(what, got, wanted)
    if got ~= wanted then
        error(string.format("%s: %s, where the reference says %s", what, tostring(got), tostring(wanted)), 2)
    end
    print(string.format("starter: %s = %s", what, tostring(got)))
end

local function play()
    local root = Engine.SceneObject.New("Starter")

    -- New objects start with the values that the reference gives after "new:".
    local canvas = root:AddComponent(Engine.Canvas)
    expect("new Canvas.renderMode", canvas.renderMode, Engine.RenderMode.Overlay)
    expect("new Canvas.planeDistance", canvas.planeDistance, 100)
    local slider = Engine.SceneObject.New("Slider", root.transform):AddComponent(Engine.Slider)
    expect("new Slider.maxValue", slider.maxValue, 1)
    expect("new Slider.wholeNumbers", slider.wholeNumbers, false)

    -- A slider's event hands its listeners the new value.
    local moved
    slider.onValueChanged = function(value) moved = value end
    slider.value = 0.25
    expect("slider.onValueChanged(value)", moved, 0.25)

    -- A toggle's event hands its listeners whether it is on; a receiver comes before that.
    local toggle = Engine.SceneObject.New("Toggle", root.transform):AddComponent(Engine.Toggle)
    expect("new Toggle.isOn", toggle.isOn, false)
    local heard = {}
    toggle.onValueChanged:Add(function(self, isOn) self.isOn = isOn end, heard)
    toggle.isOn = not toggle.isOn
    expect("toggle.onValueChanged(isOn)", heard.isOn, toggle.isOn)

    -- A click trigger calls its function with the pointer's event and the value given with it.
    local trigger = Framework.UIClickTrigger.Get(root)
    local clicked
    trigger:AddClickListener(function(event, param) clicked = {event = event, param = param} end, "the param")
    Engine.Routine.WaitFrames(1)
    local event = Engine.PointerEvent()
    event.position = Engine.Vector2(3, 4)
    trigger:OnPointerClick(event)
    expect("AddClickListener: fn's param", clicked and clicked.param, "the param")
    expect("AddClickListener: fn's event.position.x", clicked.event.position.x, 3)

    -- A tween calls its setter with each value and last with the end, then its completion with nothing.
    local last, completedWith
    Engine.Tween.Start(0, 10, 0.25, function(value) last = value end):OnComplete(function(...)
        completedWith = select("#", ...)
    end)
    Engine.Routine.WaitUntil(function() return completedWith ~= nil end)
    expect("Tween.Start: setter's last value", last, 10)
    expect("Tween.OnComplete: arguments", completedWith, 0)

    -- The engine's own frame routines are called with nothing.
    local afterFrame
    Engine.Binding.AfterFrame(function(...) afterFrame = select("#", ...) end)
    Engine.Routine.WaitFrames(2)
    expect("Binding.AfterFrame: step's arguments", afterFrame, 0)
    print("starter: everything came as the reference says")
end

function Velk.Main.Main()
    Engine.Routine.Start(function()
        local succeeded, problem = xpcall(play, debug.traceback)
        if not succeeded then print("starter: " .. problem) end
        Engine.Application.Quit(succeeded and 0 or 1)
    end)
end
