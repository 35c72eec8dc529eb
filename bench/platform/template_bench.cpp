#include <nlohmann/json.hpp>

#include "measure.h"
#include "platform/bindings.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/object_reader.h"
#include "platform/scene/scene_object.h"

namespace {

using namespace Engine;

constexpr int kToggles = 20'000;

/// Toggles side by side, each showing the image of another, named by its path, when `referring`. Of one name, they
/// all show the image below the last, which a walk of the tree finds only after passing every other.
nlohmann::json Toggles(bool referring, bool ofOneName) {
    nlohmann::json children = nlohmann::json::array();
    for (int i = 0; i < kToggles; ++i) {
        nlohmann::json toggle = {{"type", "Engine.Toggle"}};
        const std::string target = ofOneName ? "t/mark" : fmt::format("t{}", kToggles - 1 - i);
        if (referring) toggle["checkmark"] = {{"object", target}};
        children.push_back(
            {{"name", ofOneName ? "t" : fmt::format("t{}", i)}, {"components", {{{"type", "Engine.Image"}}, toggle}}});
    }
    if (ofOneName) children.back()["children"] = {{{"name", "mark"}, {"components", {{{"type", "Engine.Image"}}}}}};
    return {{"children", std::move(children)}};
}

double SecondsToRead(bool referring, bool ofOneName) {
    const nlohmann::json document = Toggles(referring, ofOneName);
    std::vector<SceneObject*> read;
    const double seconds = Bench::Seconds(
        [&] { read.push_back(&ReadTemplate(document, [](const std::string&, const TypeInfo&) { return nullptr; })); },
        3);
    for (SceneObject* root : read) DestroyImmediate(root);
    return seconds;
}

void ReadingATemplateOfManyReferences(benchmark::State& state) {
    Runtime runtime({}, Bindings::Platform);
    for (auto _ : state) {
        Bench::ReportAtMost(state, "20,000 toggles with references / without",
                            SecondsToRead(true, false) / SecondsToRead(false, false), 2);
        Bench::ReportAtMost(state, "20,000 toggles of one name with references / without",
                            SecondsToRead(true, true) / SecondsToRead(false, true), 2);
    }
}
BENCHMARK(ReadingATemplateOfManyReferences)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
