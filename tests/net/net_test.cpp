#include "net/net_test.h"

#include <filesystem>
#include <thread>

#include "core/device/game_device.h"
#include "core/logging/clogger.h"
#include "core/logging/file_log_recorder.h"
#include "net/bindings.h"
#include "net/connections/socket_mgr.h"
#include "support/loopback_socket.h"

namespace Testing {

namespace {

int CountEntries(const char* folder) {
    return static_cast<int>(std::ranges::distance(std::filesystem::directory_iterator(folder)));
}

}  // namespace

ProcessResources ProcessResources::Now() {
    return {CountEntries("/proc/self/task"), CountEntries("/proc/self/fd")};
}

NetTest::NetTest() : ClientTest(Bindings::Net) {
    // These would otherwise look like leaks: the log file, and the thread that a sanitizer starts with the first one.
    Log();
    std::thread([] {}).join();

    Engine::SceneObject& managers = Engine::SceneObject::New("Managers");
    managers.AddComponent<Framework::GameDevice>();
    managers.AddComponent<Framework::SocketMgr>();
    Lua(R"lua(
        net, events, bodies = Framework.SocketMgr.Instance, {}, {}
        function note(format, ...) events[#events + 1] = format:format(...) end

        net:Init(100, function(_, extId, cmd, body)
            note('message %d %d', extId, cmd)
            bodies[#bodies + 1] = body
            if onMessage then onMessage(cmd) end
        end)

        function watch(socketType)
            net:SetConnectCallback(socketType, function(receiver, type, success)
                note(receiver.format, type, success)
                if onConnect then onConnect(success) end
            end, {format = 'connect %d %s'})
            net:SetDisConnectCallback(socketType, function(type)
                note('disconnect %d', type)
                if onDisconnect then onDisconnect(type) end
            end, nil)
        end
    )lua");
}

void NetTest::Await(const std::string& condition) {
    // Thrown, because each later wait of the test would take as long to fail.
    if (RunUntil([&] { return Eval<bool>("not not (" + condition + ")"); })) return;
    throw Engine::Error("waited in vain for {}; the events were: {}", condition, Events());
}

std::vector<int> NetTest::EventsPerFrame(int frames) {
    std::vector<int> counts;
    while (frames-- > 0) {
        const int before = Eval<int>("#events");
        RunFrames();
        counts.push_back(Eval<int>("#events") - before);
    }
    return counts;
}

std::string NetTest::Log() {
    return Framework::CLogger::GeneralRecorder()->GetContent();
}

void NetTest::AwaitLog(std::string_view text) {
    ASSERT_TRUE(Eventually([&] { return Log().find(text) != std::string::npos; })) << "never logged: " << text;
}

// The system lists a joined thread for a moment longer, so there may be fewer than were counted before.
void NetTest::ExpectResources(const ProcessResources& expected) {
    EXPECT_TRUE(Eventually([&] { return ProcessResources::Now().threads <= expected.threads; }));
    EXPECT_EQ(ProcessResources::Now().descriptors, expected.descriptors);
}

}  // namespace Testing
