/*
 * Times the engine's JSON readers and its reformatter against nlohmann::json on texts generated in
 * memory. The two generators give opposite shapes, many small objects and one very wide one, and
 * each pair of timings becomes a ratio with its own limit. Both texts are built before any timing,
 * and the timed calls refer to them without copying.
 */
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "measure.h"
#include "platform/json/json.h"

namespace {

using namespace Engine;

/// Records as a server sends them: many small objects of names, numbers and short texts.
std::string Records(int count) {
    std::string text = "{\"records\":[";
    for (int i = 0; i < count; ++i) {
        if (i > 0) text += ',';
        // Doubled braces print as one, and the escaped quotes stay in the text for the readers to
        // decode. Record 1234 gets the price 234.25 and, being even, is not owned.
        text += fmt::format(R"({{"id":{},"name":"item \"{}\"","price":{}.25,"tags":["a","b\\u00e9"],"owned":{}}})", i,
                            i, i % 1000, i % 2 ? "true" : "false");
    }
    return text + "]}";
}

/// One object of many members, as a table of settings by name.
std::string Wide(int count) {
    std::string text = "{";
    for (int i = 0; i < count; ++i) text += fmt::format("{}\"key{}\":{}", i > 0 ? "," : "", i, i);
    return text + "}";
}

// The subject comes first, so 1.3 means that it takes 30 percent longer than the library.
double Ratio(const std::pair<double, double>& seconds) {
    return seconds.first / seconds.second;
}

// The baseline is the library's own reader (and writer) on the same text, in the same run.
void ReadingJson(benchmark::State& state) {
    const std::string records = Records(50'000);
    const std::string wide = Wide(20'000);
    const auto library = [](const std::string& text) {
        // The inner lambda refers to the caller's string, so that string must outlive it; a
        // temporary would dangle.
        return [&text] { benchmark::DoNotOptimize(nlohmann::json::parse(text)); };
    };
    const auto libraryReformat = [](const std::string& text) {
        return [&text] { benchmark::DoNotOptimize(nlohmann::json::parse(text).dump(4)); };
    };
    for (auto _ : state) {
        Bench::ReportAtMost(
            state, "ParseJson / the library's reader",
            Ratio(Bench::SecondsInTurns([&] { benchmark::DoNotOptimize(ParseJson(records)); }, library(records), 5)),
            1.3);
        Bench::ReportAtMost(state, "ParseJsonStreamingArrays / the library's reader",
                            Ratio(Bench::SecondsInTurns(
                                [&] { ParseJsonStreamingArrays(records, [](const std::string&, nlohmann::json&) {}); },
                                library(records), 5)),
                            1.5);
        for (const auto& [shape, text] : {std::pair{"records", &records}, std::pair{"20,000 members", &wide}}) {
            Bench::ReportAtMost(
                state, fmt::format("ReformatJson of {} / the library's reader and writer", shape),
                Ratio(Bench::SecondsInTurns([&] { benchmark::DoNotOptimize(ReformatJson(*text, true)); },
                                            libraryReformat(*text), 5)),
                1.5);
        }
    }
}
BENCHMARK(ReadingJson)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
