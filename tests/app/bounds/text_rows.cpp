#include <algorithm>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/bindings.h"
#include "app/bounds/bounded_row.h"
#include "core/settings/game_const_parser.h"
#include "platform/render/shader_source.h"
#include "platform/runtime/runtime.h"

namespace Testing {

namespace {

/// The best of three parses of a settings text of `keys` pairs, in seconds of processor time.
double SecondsToParseSettings(int keys) {
    const Engine::Runtime client({}, Bindings::App);
    std::string text;
    for (int key = 0; key < keys; ++key) text += fmt::format("key{0}={0};", key);
    Framework::GameConstParser parser;
    double best = 1e9;
    for (int round = 0; round < 3; ++round) {
        const double start = ThreadSeconds();
        parser.Parse(text);
        best = std::min(best, ThreadSeconds() - start);
    }
    EXPECT_EQ(parser.ToString(), text);
    return best;
}

// A parse of 100,000 keys takes about 0.07 s in a linear time, and about 5 s where each key is sought among all before
// it. A bound on the time, rather than on its growth with the count: as the text outgrows the caches, a linear parse
// of four times the keys measured up to 11.6 times as long, close to a quadratic one's 16.
void SettingsTextOfVeryManyKeys() {
    const Allowance allowance = BuildAllowance();
    const int keys = allowance.timeFactor > 1 ? 20'000 : 100'000;
    const double seconds = SecondsToParseSettings(keys);
    EXPECT_LT(seconds, 0.5 * allowance.timeFactor) << seconds << " s of processor time for " << keys << " keys";
}

// A call of a macro of 65,536 parameters, all one name, whose body names another as often: about 0.03 s where each
// token of the body knows its parameter from the definition, and 34 s where it is looked for among them all.
void ShaderMacroOfVeryManyParameters() {
    const Allowance allowance = BuildAllowance();
    std::string text = "#pragma name Parameters\n#define F(p";
    for (int parameter = 1; parameter < 65'536; ++parameter) text += ",p";
    text += ")";
    for (int token = 0; token < 65'536; ++token) text += " b";
    text += "\nF(1)\n";
    const double start = ThreadSeconds();
    EXPECT_EQ(Engine::ShaderSource::Parse(text).name, "Parameters");
    const double seconds = ThreadSeconds() - start;
    EXPECT_LT(seconds, 0.5 * allowance.timeFactor) << seconds << " s of processor time";
}

}  // namespace

std::vector<BoundedRow> TextRows() {
    return {
        {"SettingsTextOfVeryManyKeys", {.memoryMiB = 64, .seconds = 5}, SettingsTextOfVeryManyKeys},
        {"ShaderMacroOfVeryManyParameters", {.memoryMiB = 64, .seconds = 5}, ShaderMacroOfVeryManyParameters},
    };
}

}  // namespace Testing
