-- Logs in over TCP, and fights over KCP at the port that the login server names. run.sh starts both servers.
local cjson = require "cjson"

local HOST = "127.0.0.1"
local LOGIN, BATTLE = 0, 10
local LOG_IN = { extId = 1, cmd = 1 }
local STRIKE = { extId = 2, cmd = 1 }

local sockets = Framework.SocketMgr.Instance
local replies = {}

local function onMessage(resultCode, _extId, _cmd, body, _downTag, socketType)
    replies[socketType] = { resultCode = resultCode, body = body }
end

local function connect(socketType, port)
    local connected
    sockets:SetConnectCallback(socketType, function(_, success) connected = success end, nil)
    assert(sockets:BeginConnect(HOST, port, socketType))
    Engine.Routine.WaitUntil(function() return connected ~= nil end)
    assert(connected, "no answer on port " .. port)
end

local function request(socketType, message, content)
    replies[socketType] = nil
    sockets:SendProtoMsg(message.extId, message.cmd, cjson.encode(content), socketType)
    Engine.Routine.WaitUntil(function()
        return replies[socketType] or sockets:GetStatus(socketType) == Framework.SocketStatus.DisConnect
    end)
    local reply = assert(replies[socketType], "the connection was lost")
    assert(reply.resultCode == 0, "the server refused with code " .. reply.resultCode)
    return cjson.decode(reply.body)
end

local function fight(port)
    connect(BATTLE, port)
    local strikes = 0
    repeat
        strikes = strikes + 1
    until request(BATTLE, STRIKE, { damage = 12 }).health == 0
    assert(strikes == 9, "a strike was lost or counted twice")
    print(("demo: felled the dragon with %d strikes over KCP"):format(strikes))
    sockets:DisConnect(BATTLE)
end

return function()
    local port = tonumber(os.getenv("DEMO_LOGIN_PORT") or "")
    if not port then return print("demo: no game server is running; ./run.sh starts one") end

    sockets:Init(20, onMessage, nil)
    connect(LOGIN, port)
    local session = request(LOGIN, LOG_IN, { name = "Wanderer" })
    print("demo: the login server says: " .. session.greeting)
    fight(session.battlePort)
    sockets:DisConnect(LOGIN)
end
