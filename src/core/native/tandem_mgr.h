#pragma once

#include <string>

namespace Framework {

/// The platform SDK's Java wrapper, reached through the `NativeMgr` component.
class TandemMgr {
public:
    /// Sends an analytics event; `properties` is JSON text. A failure is logged, never raised.
    static void sensorsTrack(const std::string& eventId, const std::string& properties, bool isFlush);
    /// Hides the platform's start-up screen.
    static void hideTransition();
    static std::string getDevJson();
};

}  // namespace Framework
