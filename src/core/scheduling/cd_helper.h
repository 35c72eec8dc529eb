#pragma once

#include <map>
#include <string>

#include "platform/diagnostics/error.h"
#include "platform/runtime/local.h"
#include "platform/runtime/time.h"

namespace Velk {

/// Named marks in game time, for cool-downs.
class CDHelper {
public:
    static void Mark(const std::string& cdKey) { Marks()[cdKey] = Engine::Time::GameTime(); }
    static void Clear(const std::string& cdKey) { Marks().erase(cdKey); }

    /// The seconds since the mark; raises when there is none.
    static float GetPassTime(const std::string& cdKey) {
        if (!Marks().contains(cdKey)) throw Engine::Error("there is no mark '{}'", cdKey);
        return Engine::Time::GameTime() - Marks()[cdKey];
    }

    static float GetPassTimeAndClear(const std::string& cdKey) {
        const float passed = GetPassTime(cdKey);
        Clear(cdKey);
        return passed;
    }

private:
    struct MarkTable : std::map<std::string, float> {};

    static MarkTable& Marks() { return Engine::Local<MarkTable>(); }
};

}  // namespace Velk
