-- The hot update has run before the game's scripts were loaded, so they are the server's.
return function()
    local news = require "news"
    print(("demo: version %s says: %s"):format(news.version, news.text))
    assert(news.version == Framework.HotUpdate.VersionMgr.Instance.localVersion, "the scripts are of another version")
    assert(news.version ~= "1.0.0" or not os.getenv("DEMO_UPDATE_PORT"), "the game has not been updated")
end
