#pragma once

#include <cerrno>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <thread>

#include <gmock/gmock.h>

#include "content/bindings.h"
#include "content/download/download_task.h"
#include "content/paths/file_utils.h"
#include "content/versions/cache_switch.h"
#include "content/versions/version_mgr.h"
#include "core/native/native_mgr.h"
#include "platform/diagnostics/log_listeners.h"
#include "platform/files/file_faults.h"
#include "platform/files/files.h"
#include "platform/java/java_bridge.h"
#include "support/client_test.h"
#include "support/http_server.h"
#include "support/update_site.h"

namespace Testing {

/// What outlasts a client: its package and its data folder.
struct Device {
    explicit Device(std::string_view packageVersion = "1.0.0") {
        folder.Write("package/Resources/version.manifest", fmt::format(R"({{"version":"{}"}})", packageVersion));
    }

    std::string Cache(std::string_view name = {}) const {
        return folder / ("data/StreamingAssets/Android/" + std::string(name));
    }

    /// Every file of the cache, with the records.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const std::string& name : Engine::Files::ListTree(Cache())) files[name] = Engine::Files::Read(Cache(name));
        return files;
    }

    /// Deletes the whole cache, as a script's `DeleteAllLocal` would, at the first sync of the cache folder after the
    /// file whose path ends in `placed` was renamed into place: files in place, records not yet written. The result
    /// tells whether that moment came; it lives as long as the rule, which may outlast the test's own locals.
    std::shared_ptr<const bool> DeleteCacheOnceInPlace(std::string placed) const {
        auto isDeleted = std::make_shared<bool>(false);
        Engine::Local<Engine::FileFaults>().SetRule([this, placed = std::move(placed), isPlaced = false, isDeleted](
                                                        std::string_view operation, const std::string& path) mutable {
            isPlaced = isPlaced || (operation == "rename" && path.ends_with(placed));
            const bool isCacheRoot = path == Cache() || path + "/" == Cache();
            if (isPlaced && operation == "sync" && isCacheRoot && !std::exchange(*isDeleted, true))
                Framework::HotUpdate::VersionMgr::Instance().DeleteAllLocal();
            return 0;
        });
        return isDeleted;
    }

    std::string StoredVersion() const {
        const auto record = Engine::Files::ReadIfPresent(Cache("version"));
        return record ? Framework::HotUpdate::ResponseVersionManifestData::FromJson(*record).version : "";
    }

    TempFolder folder;
};

/// Holds the install folder's switch, as an install under way does, until it ends.
class InstallUnderWay {
public:
    InstallUnderWay() { holds_.get_future().wait(); }
    ~InstallUnderWay() { End(); }

    void End() {
        if (!thread_.joinable()) return;
        ends_.set_value();
        thread_.join();
    }

private:
    std::promise<void> holds_;
    std::promise<void> ends_;
    std::thread thread_{[this] {
        const std::lock_guard hold(Framework::HotUpdate::CacheSwitch::Passes());
        holds_.set_value();
        ends_.get_future().wait();
    }};
};

/// Switches in `places`, which the test has staged, and kills the switch right after it has put in `lastPutIn`: the
/// journal stays, with the places up to that one changed and the rest as they were.
inline void SwitchKilledAfter(const Framework::HotUpdate::CacheSwitch& cacheSwitch,
                              const std::vector<std::string>& places, const std::string& lastPutIn) {
    auto& faults = Engine::Local<Engine::FileFaults>();
    faults.SetRule([&, isKilled = false](std::string_view operation, const std::string& path) mutable {
        if (isKilled) return EIO;
        isKilled = operation == "rename" && path == lastPutIn;
        return 0;
    });
    EXPECT_THROW(cacheSwitch.Switch(places), Engine::FileError);
    faults.SetRule({});
}

/// The errors that the client writes to its console during `action`, which alone has those of its threads. Its
/// ordinary lines, and the test's own messages, go unseen meanwhile.
inline std::string ConsoleErrorsOf(const std::function<void()>& action) {
    Engine::Local<Engine::LogListeners>().printToConsole = true;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    action();
    Engine::Local<Engine::LogListeners>().printToConsole = false;
    testing::internal::GetCapturedStdout();
    return testing::internal::GetCapturedStderr();
}

/// One start of the client on a device. Its script records the hot update's events: `order` has them as they first
/// came, and `calls[event]` has the arguments of each call.
class UpdatingClient : public ClientTest {
public:
    UpdatingClient(const Device& device, const HttpServer& server)
        : ClientTest(Bindings::Content,
                     {.dataPath = device.folder / "package", .persistentDataPath = device.folder / "data"}) {
        Framework::FileUtils::Roots() = {.LocalResRootPath = device.Cache(),
                                         .LocalTempResRootPath = device.Cache("Temp/"),
                                         .LocalTempResRootPath2 = device.Cache("Temp2/")};
        Engine::SceneObject::New("Startup").AddComponent<Framework::NativeMgr>();
        ReportFreeSpace(-1);
        SetGlobal("site", server.Url());
        Lua(R"lua(
            helper = Framework.HotUpdate.GameUpdateHelper.Instance
            versions = Framework.HotUpdate.VersionMgr.Instance
            order, calls, reactions = {}, {}, {[6] = function() helper:DoNext() end}
            local ends = {[1] = true, [3] = true, [5] = true, [8] = true, [11] = true, [13] = true, [15] = true}
            for event = 1, 16 do
                calls[event] = {}
                helper:AddListener(event, function(...)
                    if #calls[event] == 0 then table.insert(order, event) end
                    table.insert(calls[event], {...})
                    if ends[event] then stoppedAt = event end
                    if reactions[event] then reactions[event](...) end
                end)
            end
            function last(event) return calls[event][#calls[event]] end
            function start() helper:StartUpdate(site:sub(8), "game", 2, "my store", 100, "com.example.game", "ad") end
        )lua");
    }

    /// These tests cause failures on purpose, and judge them by their events.
    ~UpdatingClient() override {
        for (const LogLine& line : log) EXPECT_NE(line.kind, Engine::LogKind::Exception) << line.message;
        TakeError("");
    }

    static void ReportFreeSpace(int64_t bytes) {
        Engine::Local<Engine::JavaBridge>().Register(Engine::JavaBridge::kStorageClass, "getAvailableInternalSize",
                                                     [bytes](const std::string&) { return bytes; });
    }

    /// Runs the script, and then frames until the update ends or waits after a failure. Gives that event.
    int Drive(const std::string& script) {
        Lua("stoppedAt = 0 " + script);
        RunUntil([&] { return Eval<int>("stoppedAt") != 0; }, kLongFrame);
        return Eval<int>("stoppedAt");
    }
    int Update() { return Drive("start()"); }
    /// Claims the script errors, caused on purpose, whose text holds `text`. Gives their count.
    int TakeScriptErrors(std::string_view text) {
        TakeError(text);
        return static_cast<int>(std::erase_if(log, [&](const LogLine& line) {
            return line.kind == Engine::LogKind::Exception && line.message.find(text) != std::string::npos;
        }));
    }
    int Retry() { return Drive("helper:DoNext()"); }
    std::string Order() { return Eval<std::string>("table.concat(order, ' ')"); }

    static constexpr float kLongFrame = 0.25f;

    using ClientTest::Eval;
    using ClientTest::Logged;
    using ClientTest::Lua;
    using ClientTest::RunFrames;
    using ClientTest::RunUntil;

private:
    void TestBody() override {}
};

}  // namespace Testing
