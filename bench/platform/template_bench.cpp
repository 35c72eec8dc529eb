#include <nlohmann/json.hpp>

#include "measure.h"
#include "platform/bindings.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/object_reader.h"
#include "platform/scene/scene_object.h"

namespace {

using namespace Engine;

constexpr int kToggles = 20'000;

/// Toggles side by side, each showing the image of another, named by its path, when `referring`.
nlohmann::json Toggles(bool referring) {
    nlohmann::json children = nlohmann::json::array();
    for (int i = 0; i < kToggles; ++i) {
        nlohmann::json toggle = {{"type", "Engine.Toggle"}};
        if (referring) toggle["checkmark"] = {{"object", fmt::format("t{}", kToggles - 1 - i)}};
        children.push_back({{"name", fmt::format("t{}", i)}, {"components", {{{"type", "Engine.Image"}}, toggle}}});
    }
    return {{"children", std::move(children)}};
}

double SecondsToRead(bool referring) {
    const nlohmann::json document = Toggles(referring);
    std::vector<SceneObject*> read;
    const double seconds = Bench::Seconds(
        [&] { read.push_back(&ReadTemplate(document, [](const std::string&, const TypeInfo&) { return nullptr; })); },
        3);
    for (SceneObject* root : read) DestroyImmediate(root);
    return seconds;
}

void ReadingATemplateOfManyReferences(benchmark::State& state) {
    Runtime runtime({}, Bindings::Platform);
    for (auto _ : state)
        Bench::ReportAtMost(state, "20,000 toggles with references / without",
                            SecondsToRead(true) / SecondsToRead(false), 2);
}
BENCHMARK(ReadingATemplateOfManyReferences)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
