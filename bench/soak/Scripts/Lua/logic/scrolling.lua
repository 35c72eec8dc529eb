-- Builds a recycled list of many items in the scene, scrolls it by script to its last item and back to its first.
local Scrolling = { ITEMS = 2000 }

local VERTICAL = 1
local ITEMS, WIDTH, ROW_HEIGHT, VIEW_HEIGHT = Scrolling.ITEMS, 320, 40, 360
local PIXELS_PER_FRAME = 800
local V2, TOP_LEFT = Engine.Vector2, Engine.Vector2(0, 1)

local function rect(parent, width, height)
    local transform = Engine.SceneObject.New("Widget"):AddComponent(Engine.RectTransform)
    transform:SetParent(parent, false)
    transform.anchorMin, transform.anchorMax, transform.pivot = TOP_LEFT, TOP_LEFT, TOP_LEFT
    transform.sizeDelta, transform.anchoredPosition = V2(width, height), V2(0, 0)
    return transform
end

local function canvas()
    local root = Engine.SceneObject.New("UI")
    root:AddComponent(Engine.Canvas)
    root:AddComponent(Engine.CanvasScaler).referenceResolution = V2(1280, 720)
    return root.transform
end

-- Each cell gets a label once; after that it is only given new text.
local function fillRow(cell, index)
    if cell.childCount == 0 then
        local label = rect(cell, WIDTH, ROW_HEIGHT).gameObject:AddComponent(Engine.Text)
        label.fontSize, label.color = 20, Engine.Color(1, 1, 1)
    end
    cell:GetComponentInChildren(Engine.Text).text = ("Item %d"):format(index + 1)
end

local function buildList(onFill)
    local view = rect(canvas(), WIDTH, VIEW_HEIGHT).gameObject
    view:AddComponent(Engine.Image).color = Engine.Color(0.1, 0.12, 0.16)
    view:AddComponent(Engine.Mask)
    local scroll = view:AddComponent(Engine.ScrollView)
    scroll.horizontal, scroll.content = false, rect(view.transform, WIDTH, VIEW_HEIGHT)

    local list = Framework.ScrollRectLoop.Get(view)
    list:Init(VERTICAL, WIDTH, ROW_HEIGHT, 0, 0, function(cell, index)
        fillRow(cell, index)
        onFill(index)
    end, nil, function() end, nil)
    list.TotalCellNum = ITEMS
    return list
end

-- Moves the list a little each frame until `reached` holds.
local function scrollUntil(list, step, reached)
    while not reached() do
        list.VerticalScrollPixel = list.VerticalScrollPixel + step
        Engine.Routine.WaitFrames(1)
    end
end

function Scrolling.ScrollThroughAndBack()
    local filled = {}
    local list = buildList(function(index) filled[index] = true end)
    scrollUntil(list, PIXELS_PER_FRAME, function() return filled[ITEMS - 1] end)
    filled[0] = nil
    scrollUntil(list, -PIXELS_PER_FRAME, function() return filled[0] end)
end

return Scrolling
