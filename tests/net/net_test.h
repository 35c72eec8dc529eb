#pragma once

#include <gmock/gmock.h>

#include "support/client_test.h"

namespace Testing {

/// What a leak would add to the process.
struct ProcessResources {
    static ProcessResources Now();

    int threads, descriptors;
};

/// A client whose socket manager is initialised. Its scripts have:
///   net                                          the manager
///   watch(socketType)                            installs both callbacks of a type
///   events, bodies                               every callback as a short text, and the body of each message
///   onMessage(cmd), onConnect(success), onDisconnect(socketType)    called from the callbacks, if a test sets them
class NetTest : public ClientTest {
protected:
    NetTest();

    /// Runs frames until a Lua expression is true.
    void Await(const std::string& condition);
    std::string Events() { return Eval<std::string>("table.concat(events, ', ')"); }
    /// Runs frames and says how many events each brought.
    std::vector<int> EventsPerFrame(int frames);

    /// The general log file, which has the lines of the worker threads too.
    static std::string Log();
    /// Waits for a worker's line without running a frame.
    static void AwaitLog(std::string_view text);
    static void ExpectResources(const ProcessResources& expected);
};

}  // namespace Testing
