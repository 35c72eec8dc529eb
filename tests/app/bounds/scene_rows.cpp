#include <algorithm>
#include <csignal>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/bindings.h"
#include "app/bounds/bounded_row.h"
#include "app/game.h"
#include "platform/assets/asset_collection.h"
#include "platform/binding/registry.h"
#include "platform/crypto/base64.h"
#include "platform/diagnostics/log_listeners.h"
#include "platform/files/files.h"
#include "platform/render/bitmap.h"
#include "platform/render/renderer.h"
#include "platform/runtime/local.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/object_reader.h"
#include "platform/scene/scene.h"
#include "platform/script/script_state.h"
#include "support/gltf.h"
#include "support/jpegs.h"
#include "support/temp_folder.h"

namespace Testing {

namespace {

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
/// roots its children are, and unloads that. In seconds of processor time.
double SecondsForAWideTree(int children) {
    const TempFolder folder;
    const std::string path = WriteWideTemplate(folder, children);
    Engine::Runtime client({}, Bindings::App);
    Engine::Scene& scene = Engine::Scene::Get();
    const double start = ThreadSeconds();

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
    return ThreadSeconds() - start;
}

/// Large enough to tell linear from quadratic time, and small enough for the sanitizers.
int WideTreeSize() {
    return BuildAllowance().timeFactor > 1 ? 5'000 : 25'000;
}

/// The best of three, so that a busy machine does not pass for a slow teardown.
double BestSecondsForAWideTree(int children) {
    return std::min({SecondsForAWideTree(children), SecondsForAWideTree(children), SecondsForAWideTree(children)});
}

// Four times the children take about four times as long, not sixteen.
void TemplateOfVeryManyChildren() {
    const int children = WideTreeSize();
    const double once = BestSecondsForAWideTree(children);
    const double fourTimes = BestSecondsForAWideTree(4 * children);
    EXPECT_LT(fourTimes, 8 * once) << once << " s for " << children << ", " << fourTimes << " s for four times that";
}

/// A run-length TGA of true colour whose first packet repeats one pixel as often as a packet can.
std::string RunLengthTga(int width, int height) {
    std::string file(18, '\0');
    file[2] = 10;
    file[12] = static_cast<char>(width), file[13] = static_cast<char>(width >> 8);
    file[14] = static_cast<char>(height), file[15] = static_cast<char>(height >> 8);
    file[16] = 24;
    for (int pixel = 0; pixel < width * height; pixel += 128) file += "\xFF\x10\x20\x30";
    return file;
}

/// The PNG with the size in its header made 8192 x 8192; the decoder does not check the header's sum.
std::string PngClaiming8192(std::string png) {
    constexpr std::size_t kWidth = 16, kHeight = 20;
    for (const std::size_t at : {kWidth, kHeight}) png.replace(at, 4, std::string("\0\0\x20\0", 4));
    return png;
}

// Pictures that end before their pixels: the scripts get nil and a logged line, and a whole one loads after them.
void PicturesThatEndTooSoon() {
    Engine::Runtime client({}, Bindings::App);
    Engine::ScriptState scripts;
    scripts.Bind(Engine::Registry::Get());
    std::vector<std::string> errors;
    Engine::Local<Engine::LogListeners>().messageLogged.Add(
        [&](const std::string& message, const std::string&, Engine::LogKind kind) {
            if (kind == Engine::LogKind::Error) errors.push_back(message);
        });

    Engine::Bitmap noise(64, 64, Engine::PixelFormat::Rgb24);
    for (int i = 0; i < 64 * 64; ++i) noise.Set(i % 64, i / 64, {static_cast<std::uint8_t>(i * 37), 9, 200, 255});
    const std::string png = noise.EncodePng(), jpeg = noise.EncodeJpeg(90), tga = RunLengthTga(64, 64);
    const TempFolder folder;
    const std::pair<const char*, std::string> damaged[] = {
        {"claims4096.tga", RunLengthTga(4096, 4096).substr(0, 25)},
        {"half.tga", tga.substr(0, tga.size() / 2)},
        {"half.png", png.substr(0, png.size() / 2)},
        {"half.jpg", jpeg.substr(0, jpeg.size() / 2)},
        {"claims8192.jpg", WithClaimedSize(jpeg, 8192, 8192)},
        {"claims8192.png", PngClaiming8192(png)},
        {"halfscan.jpg", jpeg.substr(0, jpeg.size() / 2) + "\xFF\xD9"},
    };
    const auto load = [&](const std::string& path) {
        const std::string bytes = Engine::Base64::Encode(Engine::Files::Read(path));
        return scripts.Run(fmt::format("return Framework.TextureUtil.ConvertBase64ToTexture('{}', 64, 64)", bytes),
                           "load");
    };
    for (const auto& [name, bytes] : damaged) {
        SCOPED_TRACE(name);
        errors.clear();
        EXPECT_TRUE(load(folder.Write(name, bytes)).IsNil());
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], testing::HasSubstr("ConvertBase64ToTexture error:"));
    }
    for (const std::string& whole : {tga, png, jpeg}) EXPECT_FALSE(load(folder.Write("whole", whole)).IsNil());
}

// A template whose object has two Transforms does not load, and the error names the file and the place; the same file
// without the second one loads.
void ObjectWithTwoTransforms() {
    Engine::Runtime client({}, Bindings::App);
    const TempFolder folder;
    const std::string twice = R"({"children": [{}, {"components": [
        {"type": "Engine.RectTransform"}, {"type": "Engine.Transform"}]}]})";
    const std::string once = R"({"children": [{}, {"components": [{"type": "Engine.RectTransform"}]}]})";
    const auto load = [&](const std::string& json) {
        folder.Write("Two.prefab", json);
        Engine::AssetCollection assets({.files = {{"two.prefab", "Two.prefab"}}, .read = [&](const std::string& name) {
                                            return Engine::Files::Read(folder.Path() + "/" + name);
                                        }});
        Engine::Object* loaded = assets.Decode("two.prefab", nullptr);
        assets.DestroyLoaded();
        return loaded != nullptr;
    };
    EXPECT_THAT([&] { load(twice); },
                testing::ThrowsMessage<Engine::Error>(testing::HasSubstr(
                    "Two.prefab: children[1].components[1]: a scene object has one Transform, and this is a second")));
    EXPECT_TRUE(load(once));
}

// Toggles on one object, each of whose checkmarks is the image after them all: each reference is looked for among the
// components once, not once for each of them. 20,000 took 48 s where each looked through all.
void ReferencesToAnObjectOfVeryManyComponents() {
    Engine::Runtime client({}, Bindings::App);
    const int toggles = BuildAllowance().timeFactor > 1 ? 4'000 : 20'000;
    std::string json = R"({"components": [)";
    for (int i = 0; i < toggles; ++i) json += R"({"type": "Engine.Toggle", "checkmark": {"object": ""}},)";
    json += R"({"type": "Engine.Image"}]})";
    const nlohmann::json document = nlohmann::json::parse(json);
    const double start = ThreadSeconds();
    Engine::SceneObject& root = Engine::ReadTemplate(document, nullptr);
    const double seconds = ThreadSeconds() - start;
    EXPECT_EQ(std::ssize(root.Components()), toggles + 2);
    Engine::DestroyImmediate(&root);
    EXPECT_LT(seconds, 1.0 * BuildAllowance().timeFactor) << seconds << " s of processor time";
}

// A template's record of lightmaps for each of very many children, put back on a copy by a script: each path is looked
// up once, not by a walk of the children for each. 20,000 took 5 s where each walked them.
void LightmapRecordsOfVeryManyChildren() {
    Engine::Runtime client({}, Bindings::App);
    Engine::ScriptState scripts;
    scripts.Bind(Engine::Registry::Get());
    const int children = BuildAllowance().timeFactor > 1 ? 4'000 : 20'000;
    nlohmann::json document = {{"name", "Lit"}, {"children", nlohmann::json::array()}};
    nlohmann::json records = nlohmann::json::array();
    for (int i = 0; i < children; ++i) {
        document["children"].push_back({{"name", fmt::format("c{}", i)}});
        records.push_back({{"rendererPath", fmt::format("c{}", children - 1 - i % 2)}, {"lightmapIndex", 2}});
    }
    document["children"].back()["components"] = {{{"type", "Engine.MeshRenderer"}}};
    document["components"] = {{{"type", "Velk.TemplateLightmapData"}, {"rendererList", records}}};
    Engine::SceneObject& lit = Engine::ReadTemplate(document, nullptr);
    scripts.Globals().Set("lit", &lit);
    const double start = ThreadSeconds();
    scripts.Run("Velk.TemplateLightmapData.ApplyLightMapInfo(lit:GetComponent(Velk.TemplateLightmapData), lit)",
                "apply");
    const double seconds = ThreadSeconds() - start;
    const Engine::Transform& last = *lit.GetTransform().Children().back();
    EXPECT_EQ(last.GetComponent<Engine::Renderer>()->lightmapIndex, 2);
    Engine::DestroyImmediate(&lit);
    EXPECT_LT(seconds, 1.0 * BuildAllowance().timeFactor) << seconds << " s of processor time";
}

// SIGTERM while the real command holds copies of a wide template: it quits normally and promptly, since the copies go
// in linear time. What it runs for after the signal is measured, not the time that a loaded machine takes to give it.
void SigtermWhileAWideTreeIsLoaded() {
    Game game;
    std::string json = R"({"children": [{})";
    for (int i = 1; i < 4 * WideTreeSize(); ++i) json += ",{}";
    game.Write("Resources/Wide.prefab", json + "]}");
    game.SetMain(R"(
        local wide = Engine.Resources.Load("Wide")
        -- Under an emulator, each copy takes a quarter of a minute: told one by one, they never fall silent for long.
        for copy = 1, 4 do
            Engine.Object.Instantiate(wide)
            print("copied " .. copy)
        end
        print("loaded")
        Engine.Routine.WaitUntil(function() return false end))");
    Process client(game.Command());
    client.WaitForOutput("loaded");
    const double before = client.ProcessorSeconds();
    client.Signal(SIGTERM);
    const ProcessResult result = client.Finish();
    EXPECT_EQ(result.status, 0);
    EXPECT_LT(result.processorSeconds - before, 2 * BuildAllowance().timeFactor)
        << "seconds of processor time from the signal to the end";
}

/// A skinned triangle whose bind poses are read from `poseBytes` bytes, each byte as 16 numbers.
std::string SkinnedTriangle(std::size_t poseBytes) {
    nlohmann::json model = nlohmann::json::parse(R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
        "nodes": [{"mesh": 0, "skin": 0}], "skins": [{"joints": [0], "inverseBindMatrices": 1}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                      {"bufferView": 1, "componentType": 5121, "type": "SCALAR"}],
        "bufferViews": [{"buffer": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36}], "buffers": [{}]})");
    model["accessors"][1]["count"] = model["bufferViews"][1]["byteLength"] = poseBytes;
    model["buffers"][0]["byteLength"] = 36 + poseBytes;
    return GlbOf(model.dump(), std::string(36 + poseBytes, '\0'));
}

// Models whose few bytes stand for far more: 8 MiB of bind poses, which would take 1.5 GiB as numbers and matrices,
// and 1 MiB of empty materials, which the parser would make 750 MiB of structures. Both are refused before they take
// it, and a sound model loads after them.
void ModelsThatStandForFarMore() {
    Engine::Runtime client({}, Bindings::App);
    const TempFolder folder;
    std::string materials = R"({"asset": {"version": "2.0"}, "materials": [{})";
    while (materials.size() < (1 << 20)) materials += ",{}";
    folder.Write("poses.glb", SkinnedTriangle(8 << 20));
    folder.Write("materials.gltf", materials + "]}");
    folder.Write("sound.glb", SkinnedTriangle(16));
    Engine::AssetCollection assets(Engine::AssetCollection::FolderSource("", folder.Path()));
    for (const char* name : {"poses.glb", "materials.gltf"}) {
        SCOPED_TRACE(name);
        EXPECT_THAT([&] { assets.Decode(name, nullptr); },
                    testing::ThrowsMessage<Engine::Error>(testing::HasSubstr("asks for more memory")));
    }
    EXPECT_NE(assets.Decode("sound.glb", nullptr), nullptr);
    assets.DestroyLoaded();
}

}  // namespace

std::vector<BoundedRow> SceneRows() {
    return {
        // Six starts of the client are in its time besides the loads; the ratio of the loads tells their growth.
        {"TemplateOfVeryManyChildren",
         {.memoryMiB = 256, .seconds = 20, .ofProcessor = true},
         TemplateOfVeryManyChildren},
        {"PicturesThatEndTooSoon", {.memoryMiB = 16, .seconds = 2}, PicturesThatEndTooSoon},
        {"ObjectWithTwoTransforms", {.memoryMiB = 16, .seconds = 2}, ObjectWithTwoTransforms},
        {"ReferencesToAnObjectOfVeryManyComponents",
         {.memoryMiB = 256, .seconds = 10},
         ReferencesToAnObjectOfVeryManyComponents},
        {"LightmapRecordsOfVeryManyChildren", {.memoryMiB = 256, .seconds = 10}, LightmapRecordsOfVeryManyChildren},
        {"ModelsThatStandForFarMore", {.memoryMiB = 64, .seconds = 5}, ModelsThatStandForFarMore},
        {"SigtermWhileAWideTreeIsLoaded",
         {.memoryMiB = 16, .seconds = 20, .ofProcessor = true},
         SigtermWhileAWideTreeIsLoaded},
    };
}

}  // namespace Testing
