-- A panel with two tabs, a list of 10,000 items and a tree of quests, over a chat with emoji and links.
local Assets = require "assets"
local Deeds = require "deeds"
local Widgets = require "widgets"

local VERTICAL = 1
local WIDTH, ROW_HEIGHT = 320, 40
local PAGE = { 24, 68, WIDTH, 380 }
local REGIONS = { "The field 原野", "The mine 矿洞", "The coast 海岸" }

-- Cells are recycled, so a cell gets its row once and after that only new text.
local function rowOf(cell, onClick)
    if cell.childCount == 0 then
        local row = Widgets.Box(cell, { 0, 0, WIDTH, ROW_HEIGHT - 2 }, Widgets.ROW)
        Widgets.Label(row.transform, { 12, 0, WIDTH - 24, ROW_HEIGHT - 2 }, "")
        if onClick then row.gameObject:AddComponent(Engine.Button).onClick:Add(onClick) end
    end
    return cell:GetComponentInChildren(Engine.Text)
end

local function buildBag(canvas)
    local view = Widgets.ScrollView(canvas, PAGE)
    local list = Framework.ScrollRectLoop.Get(view)
    list:Init(VERTICAL, WIDTH, ROW_HEIGHT, 0, 0, function(cell, index)
        rowOf(cell).text = ("Potion 药水 no. %d"):format(index + 1)
        if index == 15 then Deeds.Note("scrolled the list") end
    end, nil, function() end, nil)
    list.TotalCellNum = 10000
    return view
end

local function buildQuests(canvas)
    local view = Widgets.ScrollView(canvas, PAGE)
    local tree = Framework.TreeLoop.Get(view)
    local rootOf, roots = {}, {}
    local function toggle(root)
        local region = roots[root + 1]
        region.isExpanded = not region.isExpanded
        if not region.isExpanded then return tree:Shrink(root, true, 0.2) end
        tree:Expand(root, true, 0.2, function() Deeds.Note("opened a branch") end)
    end

    tree:Init(VERTICAL, function(cell, _type, root, node)
        rootOf[cell] = root
        local label = rowOf(cell, node < 0 and function() toggle(rootOf[cell]) end)
        label.text = node < 0 and "<b>" .. REGIONS[root + 1] .. "</b>" or ("      Quest %d"):format(node + 1)
    end, nil, function() end, nil)

    for index in ipairs(REGIONS) do
        roots[index] = { rootType = 0, rootIndex = index - 1, rootLength = ROW_HEIGHT, isExpanded = false,
            childNodeType = 1, childNodeLength = ROW_HEIGHT, childNodeCountEachLine = 1, childNodeCount = 4 }
    end
    tree:UpdateTreeInfoList(roots)
    return view
end

local function buildTabs(canvas, titles, pages)
    local bar = Widgets.Rect(canvas, { 24, 24, WIDTH, 40 })
    local group, width = bar.gameObject:AddComponent(Engine.ToggleGroup), WIDTH / #titles
    for index, title in ipairs(titles) do
        local face = Widgets.Box(bar, { (index - 1) * width, 0, width, 40 }, Widgets.ROW)
        local tab = face.gameObject:AddComponent(Engine.Toggle)
        tab.checkmark = Widgets.Box(face.transform, { 0, 0, width, 40 }, Widgets.ACCENT)
        tab.isOn, tab.group = index == 1, group
        Widgets.Caption(face, title)
    end

    local function show(selected)
        for index, page in ipairs(pages) do page:SetActive(index == selected + 1) end
    end
    Framework.UITabGroup.Get(bar.gameObject):AddOnSelectIndex(show, nil)
    show(0)
end

local function buildChat(canvas, emoji)
    local panel = Widgets.Box(canvas, { 24, 456, WIDTH, 150 }, Widgets.PANEL)
    local rect = Widgets.Rect(panel.transform, { 12, 8, WIDTH - 24, 134 })
    local sprites = Widgets.Rect(rect, { 0, 0, WIDTH - 24, 134 }).gameObject:AddComponent(UIGraphicTextSprites)
    sprites.m_spriteAsset, sprites.raycastTarget = emoji, false

    local chat = rect.gameObject:AddComponent(UIGraphicText)
    chat.fontSize, chat.color, chat.DynamicTagSwitchInterval = 20, Engine.Color(1, 1, 1), 0.6
    chat.HyperLinkTextColor = "#7FB2FF"
    chat.text = "<a href=party>[Join my party]</a>, says Ada\n"
        .. "<color=#FFD24A>明:</color> 你好！<quad name=smile size=24 width=1 des=0 />\n"
        .. "<color=#FFD24A>Ada:</color> Mind the monster behind the wall <quad name=smile size=24 width=1 des=0 />"
    chat:AddClickListener(function(_, link) Deeds.Note("followed the link to the " .. link) end, nil)
end

return function()
    local canvas = Velk.UIManagerUtil.canvas.transform
    buildTabs(canvas, { "Bag 背包", "Quests 任务" }, { buildBag(canvas), buildQuests(canvas) })
    buildChat(canvas, Assets.Load("chat", "Atlas", EmojiSpriteAsset))
end
