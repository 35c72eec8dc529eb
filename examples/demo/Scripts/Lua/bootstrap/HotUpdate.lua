-- The first script that the client runs. It brings the content up to date and then asks for the game to start.
local HotUpdate = {}

-- The opening video sends "StartupGame" to the script manager when it has ended or is skipped.
local function startGame()
    print("demo: the opening video plays")
    Engine.Object.Instantiate(Engine.Resources.Load("Prefabs/Opening")):SendMessage("PlayOP")
end

local function updateFrom(server)
    local helper = Framework.HotUpdate.GameUpdateHelper.Instance
    local Event = Framework.HotUpdate.HotUpdateEventType

    local function giveUp(reason)
        warn("demo: the update failed: " .. reason)
        Engine.Application.Quit(1)
    end

    -- A real game would ask the player here, and before the download.
    local retriesLeft = 3
    local function retry(reason)
        if retriesLeft == 0 then return giveUp(reason) end
        retriesLeft = retriesLeft - 1
        helper:DoNext()
    end

    helper:AddListener(Event.StartHotUpdateNotify, function(received, total)
        print(("demo: downloading an update of %d bytes"):format(total - received))
        helper:DoNext()
    end)
    helper:AddListener(Event.UnzipFileNotify, function(names) print("demo: installed " .. table.concat(names, ", ")) end)
    helper:AddListener(Event.HotUpdateComplete, startGame)

    helper:AddListener(Event.RequestRemoteVersionFail, retry)
    helper:AddListener(Event.RequestRemoteProjectManifestFail, retry)
    helper:AddListener(Event.HotUpdateDownloadFail, function(url, code, file, size, text) retry(text) end)
    helper:AddListener(Event.UnzipFail, function(status) retry("unpacking ended with status " .. status) end)
    helper:AddListener(Event.DiskSpaceInsufficient, function() giveUp("the disk is too full") end)
    helper:AddListener(Event.NeedPackageUpdate, function(url) giveUp("install the new package from " .. url) end)

    helper:StartUpdate(server, "demo", 1, "default", 1, "org.nimcorax.demo", "")
end

function HotUpdate:Main()
    local port = os.getenv("DEMO_UPDATE_PORT") -- Set by run.sh, which starts Servers/update_server.py.
    if port then
        updateFrom("127.0.0.1:" .. port)
    else
        startGame()
    end
end

function HotUpdate:onLoadedLuaScriptFailed(message)
    warn("demo: the game cannot be loaded: " .. message)
    Engine.Application.Quit(1)
end

return HotUpdate
