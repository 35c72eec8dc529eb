#include <algorithm>
#include <chrono>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/bindings.h"
#include "app/bounds/bounded_row.h"
#include "core/settings/game_const_parser.h"
#include "platform/runtime/runtime.h"

namespace Testing {

namespace {

using Clock = std::chrono::steady_clock;

/// Large enough to tell linear from quadratic time, and small enough for the sanitizers.
int ManyKeys() {
    return BuildAllowance().timeFactor > 1 ? 5'000 : 25'000;
}

/// The best of five parses of a settings text of `keys` pairs, in seconds.
double SecondsToParseSettings(int keys) {
    const Engine::Runtime client({}, Bindings::App);
    std::string text;
    for (int key = 0; key < keys; ++key) text += fmt::format("key{0}={0};", key);
    Framework::GameConstParser parser;
    double best = 1e9;
    for (int round = 0; round < 5; ++round) {
        const auto start = Clock::now();
        parser.Parse(text);
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    EXPECT_EQ(parser.ToString(), text);
    return best;
}

// Four times the keys take about four times as long, not sixteen. The bound leaves room for a machine that runs other
// tests beside this one: a linear parse measured up to 8.3 times, a quadratic one 21.7.
void SettingsTextOfVeryManyKeys() {
    const int keys = ManyKeys();
    const double once = SecondsToParseSettings(keys);
    const double fourTimes = SecondsToParseSettings(4 * keys);
    EXPECT_LT(fourTimes, 12 * once) << once << " s for " << keys << " keys, " << fourTimes << " s for four times that";
}

}  // namespace

std::vector<BoundedRow> TextRows() {
    return {
        {"SettingsTextOfVeryManyKeys", {.memoryMiB = 64, .seconds = 5}, SettingsTextOfVeryManyKeys},
    };
}

}  // namespace Testing
