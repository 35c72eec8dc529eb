#include <chrono>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/bindings.h"
#include "app/bounds/bounded_row.h"
#include "platform/files/files.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/object_reader.h"
#include "platform/scene/scene.h"
#include "support/temp_folder.h"

namespace Testing {

namespace {

using Clock = std::chrono::steady_clock;

/// A template file whose root has `count` children.
std::string WriteWideTemplate(const TempFolder& folder, int count) {
    std::string json = R"({"name": "Wide", "children": [)";
    for (int i = 0; i < count; ++i) json += i == 0 ? "{}" : ",{}";
    json += "]}";
    return folder.Write("Wide.prefab", json);
}

Engine::SceneObject& ReadTemplateFile(const std::string& path) {
    return Engine::ReadTemplate(nlohmann::json::parse(Engine::Files::Read(path)), nullptr);
}

/// Loads the template from its file, makes a copy in the scene and destroys both; then loads it as a scene, whose
/// roots its children are, and unloads that. In seconds.
double SecondsForAWideTree(int children) {
    const TempFolder folder;
    const std::string path = WriteWideTemplate(folder, children);
    Engine::Runtime client({}, Bindings::App);
    Engine::Scene& scene = Engine::Scene::Get();
    const auto start = Clock::now();

    Engine::SceneObject& original = ReadTemplateFile(path);
    Engine::SceneObject& copy = Engine::Instantiate(original);
    EXPECT_EQ(copy.GetTransform().ChildCount(), children);
    Engine::Destroy(&copy);
    Engine::Destroy(&original);
    client.RunFrame(0);
    EXPECT_TRUE(scene.Roots().empty());

    scene.Load("Wide", ReadTemplateFile(path), Engine::LoadSceneMode::Additive);
    EXPECT_EQ(std::ssize(scene.Roots()), children);
    EXPECT_TRUE(scene.Unload("Wide"));
    client.RunFrame(0);
    EXPECT_TRUE(scene.Roots().empty());
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Four times the children take about four times as long, not sixteen.
void TemplateOfVeryManyChildren() {
    constexpr int kChildren = 25'000;
    const double once = SecondsForAWideTree(kChildren);
    const double fourTimes = SecondsForAWideTree(4 * kChildren);
    EXPECT_LT(fourTimes, 8 * once) << once << " s for " << kChildren << ", " << fourTimes << " s for four times that";
}

}  // namespace

std::vector<BoundedRow> SceneRows() {
    return {
        {"TemplateOfVeryManyChildren", {.memoryMiB = 256, .seconds = 10}, TemplateOfVeryManyChildren},
    };
}

}  // namespace Testing
