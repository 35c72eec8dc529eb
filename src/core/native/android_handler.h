#pragma once

#include "platform/java/java_bridge.h"
#include "platform/runtime/local.h"

namespace Velk {

/// Calls on the game's Android activity.
class AndroidHandler {
public:
    /// Tells the game's activity, if there is one, that start-up has finished.
    static void StartLayoutParams() {
        auto& java = Engine::Local<Engine::JavaBridge>();
        if (java.HasClass(java.kCurrentActivity)) java.Call(java.kCurrentActivity, "FinishInitStartUp");
    }
};

}  // namespace Velk
