-- Scene objects, frame events, routines, JSON and preferences.
local cjson = require "cjson"

local function countVisit()
    local storage = Framework.LocalStorage.Instance
    local save = cjson.decode(storage:GetString("demo.save", '{"visits": 0}'))
    save.visits = save.visits + 1
    storage:SetString("demo.save", cjson.encode(save))
    print(("demo: this is visit %d"):format(save.visits))
end

local function takeAWalk()
    local walker = Engine.SceneObject.New("Walker")
    local distance = 0
    local function step()
        distance = distance + 2 * Engine.Time.deltaTime
        walker.transform.position = Engine.Vector3(0, 0, distance)
    end

    Engine.UpdateEvent:Add(step)
    Engine.Routine.WaitSeconds(0.25)
    Engine.UpdateEvent:Remove(step)

    assert(walker.transform.position.z > 0, "the walker has not moved")
    print(("demo: walked %.2f m"):format(walker.transform.position.z))
    Engine.Object.Destroy(walker)
end

return function()
    countVisit()
    takeAWalk()
end
