-- Logs in over TCP, fights a dragon over KCP at the port that the login server names, and disconnects from both.
-- SOAK_LOGIN_PORT names the game server, which scripts/soak.sh starts.
local cjson = require "cjson"

local Network = { loginPort = tonumber(os.getenv("SOAK_LOGIN_PORT") or "") }

local HOST = "127.0.0.1"
local LOGIN, BATTLE = 0, 10
local LOG_IN = { extId = 1, cmd = 1 }
local STRIKE = { extId = 2, cmd = 1 }
local STRIKES_TO_FELL = 9 -- The dragon's 100 health at 12 a strike.

local sockets = Framework.SocketMgr.Instance
local replies = {}
local initialised = false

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
    assert(strikes == STRIKES_TO_FELL, "a strike was lost or counted twice")
    sockets:DisConnect(BATTLE)
end

function Network.LogInAndFight()
    if not initialised then
        sockets:Init(20, onMessage, nil)
        initialised = true
    end
    connect(LOGIN, Network.loginPort)
    local session = request(LOGIN, LOG_IN, { name = "Soak" })
    fight(session.battlePort)
    sockets:DisConnect(LOGIN)
end

return Network
