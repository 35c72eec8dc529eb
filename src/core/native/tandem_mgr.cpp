/*
 * Forwards calls to the SDK's Java class, packing the arguments into one JSON text because the
 * bridge methods take a single parameter.
 */
#include "core/native/tandem_mgr.h"

#include <nlohmann/json.hpp>

#include "core/native/native_mgr.h"
#include "platform/diagnostics/debug.h"
#include "platform/java/java_bridge.h"

namespace Framework {

using namespace Engine;

namespace {

/// Raises on use while there is no such component.
Handle<NativeMgr> Bridge() {
    return NativeMgr::Instance();
}

}  // namespace

void TandemMgr::sensorsTrack(const std::string& eventId, const std::string& properties, bool isFlush) {
    try {
        // `properties` goes in as a string and is not parsed, so its quotes are escaped and Java
        // receives JSON text within JSON.
        const nlohmann::ordered_json event{{"eventId", eventId}, {"properties", properties}, {"isFlush", isFlush}};
        // `dump` throws on invalid UTF-8 and `Bridge()` on a missing component; inside the `try`,
        // both are only logged.
        Bridge()->CallStatic(JavaBridge::kSdkClass, "sensorsTrack", event.dump());
    } catch (const std::exception& error) {
        Debug::LogError(fmt::format("TandemMgr sensorsTrack error: {0}", error.what()));
    }
}

void TandemMgr::hideTransition() {
    Bridge()->CallStatic(JavaBridge::kSdkClass, "hideTransition", "{}");
}

std::string TandemMgr::getDevJson() {
    return Bridge()->CallStaticString(JavaBridge::kSdkClass, "getDevJson", "{}");
}

}  // namespace Framework
