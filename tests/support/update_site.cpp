/*
 * Makes up the web content of an update server from a list of files, and supplies data and a
 * client script for update tests. Site derives the manifests from the files themselves, so their
 * hashes and sizes match the bytes served. PublishOn puts the result on a running server, whose
 * address must be known first because the manifest contains it.
 */
#include "support/update_site.h"

#include <cstring>
#include <random>

#include <fmt/core.h>

#include "platform/crypto/md5.h"
#include "support/http_server.h"

namespace Testing {

std::map<std::string, std::string> Release::Site(const std::string& siteUrl, bool backup) const {
    std::map<std::string, std::string> site;
    std::string assets;
    for (const File& file : files) {
        // Doubled braces print as single ones. The comma comes before an entry and is left out
        // while the list is still empty, so none trails.
        assets += fmt::format(R"({}{{"path":"{}","md5":"{}","size":{},"ver":{}}})", assets.empty() ? "" : ",",
                              file.path, Engine::Md5::HexOf(file.bytes), file.bytes.size(), file.ver);
        site["/files/" + file.path] = file.bytes;
        if (backup) site["/backup/" + file.path] = file.bytes;
    }
    // The numbered places let the version and the site's address appear more than once from a
    // single argument.
    const std::string manifest = fmt::format(
        R"({{"version":"{0}","appUrl":"{1}/game.apk","packageUrl":"{1}/files/","packageUrl_backup":"{1}/backup",)"
        R"("versionName":"Name {0}","assets":[{2}]}})",
        version, siteUrl, assets);
    site["/manifest/game/project_v3.manifest"] = manifest;
    site["/manifest/game/ingameupdate.manifest"] = manifest;
    site["/manifest/game/version_v3.manifest"] =
        fmt::format(R"({{"version":"{}","zoneId":7,"review":true,"loginUrl":"login","force":1}})", version);
    return site;
}

void Release::PublishOn(HttpServer& server) const {
    // The map is a temporary that lives as long as the loop, so the bytes can be moved out of it
    // rather than copied.
    for (auto& [path, bytes] : Site(server.Url(), true)) server.Serve(path, std::move(bytes));
}

std::string NoiseBytes(std::size_t size, unsigned seed) {
    std::mt19937_64 random(seed);
    // Eight spare bytes let the last word be written whole. For a size of 10, words go to 0 and 8,
    // ending at 16 of 18 bytes, and the resize cuts the rest.
    std::string bytes(size + sizeof(std::uint64_t), '\0');
    for (std::size_t at = 0; at < size; at += sizeof(std::uint64_t)) {
        const std::uint64_t word = random();
        std::memcpy(&bytes[at], &word, sizeof word);
    }
    bytes.resize(size);
    return bytes;
}

// A listener prints its event the first time but runs the reaction each time, so repeated events
// still move the update on. The flush lets a test see the line at once. When a pipe is named,
// event 10 blocks in the read until the writer closes it.
const char* const kUpdatingBootstrap = R"(
local helper = Framework.HotUpdate.GameUpdateHelper.Instance
local function quit(event) Engine.Application.Quit(event) end
local reactions = {
    [1] = quit, [3] = quit, [5] = quit, [8] = quit, [11] = quit, [13] = quit,
    [6] = function() helper:DoNext() end,
    [15] = function() Engine.SceneObject.Find("Root/Managers/LuaManager"):SendMessage("StartupGame") end,
}
-- A test holds the client between its downloads and its install by naming a pipe that it writes when it lets go.
local holdBeforeInstall = os.getenv("HOLD_BEFORE_INSTALL")
if holdBeforeInstall then reactions[10] = function() io.open(holdBeforeInstall):read("*a") end end

local HotUpdate = {}
function HotUpdate:Main()
    for event = 1, 16 do
        local seen = false
        helper:AddListener(event, function()
            if not seen then
                io.write("<", event, ">\n")
                io.flush()
            end
            seen = true
            if reactions[event] then reactions[event](event) end
        end)
    end
    helper:StartUpdate(os.getenv("UPDATE_SERVER"), "game", 1, "store", 100, "com.example.game", "")
end
function HotUpdate:onLoadedLuaScriptFailed(message) error(message) end
return HotUpdate
)";

}  // namespace Testing
