-- A few lines of UI building. An area is {x, y, width, height}, from the parent's top left, on a screen of 1280 by 720.
local Vector2 = Engine.Vector2
local TOP_LEFT = Vector2(0, 1)

local Widgets = {
    PANEL = Engine.Color(0.07, 0.09, 0.13, 0.9),
    ROW = Engine.Color(0.16, 0.2, 0.28),
    ACCENT = Engine.Color(0.23, 0.44, 0.83),
}

function Widgets.Canvas()
    local root = Engine.SceneObject.New("UI")
    Velk.UIManagerUtil.canvas = root:AddComponent(Engine.Canvas)
    root:AddComponent(Engine.CanvasScaler).referenceResolution = Vector2(1280, 720)
    root:AddComponent(Engine.GraphicRaycaster)
    root:AddComponent(Engine.EventSystem)
    return root.transform
end

function Widgets.Rect(parent, area)
    local rect = Engine.SceneObject.New("Widget"):AddComponent(Engine.RectTransform)
    rect:SetParent(parent, false)
    rect.anchorMin, rect.anchorMax = TOP_LEFT, TOP_LEFT
    rect.sizeDelta = Vector2(area[3], area[4])
    rect.anchoredPosition = Vector2(area[1] + area[3] / 2, -area[2] - area[4] / 2)
    return rect
end

function Widgets.Box(parent, area, color)
    local image = Widgets.Rect(parent, area).gameObject:AddComponent(Engine.Image)
    image.color = color
    return image
end

function Widgets.Label(parent, area, text, alignment)
    local label = Widgets.Rect(parent, area).gameObject:AddComponent(Engine.Text)
    label.text, label.fontSize, label.color, label.raycastTarget = text, 22, Engine.Color(1, 1, 1), false
    label.alignment = alignment or Engine.Alignment.MiddleLeft
    return label
end

function Widgets.Caption(box, text)
    local size = box.rectTransform.sizeDelta
    return Widgets.Label(box.transform, { 0, 0, size.x, size.y }, text, Engine.Alignment.MiddleCenter)
end

function Widgets.Button(parent, area, text, onClick)
    local face = Widgets.Box(parent, area, Widgets.ACCENT)
    face.gameObject:AddComponent(Engine.Button).onClick:Add(onClick)
    Widgets.Caption(face, text)
    return face.gameObject
end

function Widgets.ScrollView(parent, area)
    local view = Widgets.Box(parent, area, Widgets.PANEL).gameObject
    view:AddComponent(Engine.Mask)
    local scroll = view:AddComponent(Engine.ScrollView)
    scroll.horizontal, scroll.content = false, Widgets.Rect(view.transform, { 0, 0, area[3], area[4] })
    scroll.content.pivot, scroll.content.anchoredPosition = TOP_LEFT, Vector2(0, 0)
    return view
end

return Widgets
