// A glTF model as a bundle's decoder reads it: its template with every mesh, material, picture and clip, and then a
// copy of the template, drawn in a frame by a camera in front of it on a small screen.
//
// An input that begins with "{" is the text form, up to its first NUL byte; what follows that byte is the buffer
// "model.bin" beside it, which the fuzzer could not keep in step with the text if it were a file of its own. Any other
// input is the binary form. The small picture "rows.png" lies beside both.
#include <cstdint>
#include <map>

#include "platform/assets/asset_collection.h"
#include "platform/diagnostics/error.h"
#include "platform/render/bitmap.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "support/client_runtime.h"

namespace {

std::map<std::string, std::string> FilesOf(std::string input) {
    const bool isText = input.starts_with('{');
    const std::size_t end = isText ? std::min(input.find('\0'), input.size()) : input.size();
    static const std::string picture = Engine::Bitmap(3, 2, Engine::PixelFormat::Rgb24).EncodePng();
    return {{isText ? "model.gltf" : "model.glb", input.substr(0, end)},
            {"model.bin", input.substr(std::min(end + 1, input.size()))},
            {"rows.png", picture}};
}

/// Draws the copy of the template, whose nodes keep their places, as the game's scene shows a model.
void Draw(Engine::SceneObject& root) {
    Engine::SceneObject& model = Engine::Instantiate(root);
    Engine::SceneObject& eye = Engine::SceneObject::New("Camera");
    eye.GetTransform().SetPosition({0, 0, -4});
    eye.AddComponent<Engine::Camera>();
    Fuzzing::SweepObjects();
    Engine::DestroyImmediate(&eye);
    Engine::DestroyImmediate(&model);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::StartRuntime(nullptr, 16);
    const std::map<std::string, std::string> files = FilesOf(Fuzzing::AsString(data, size));
    Engine::AssetCollection::Source source{.read = [&](const std::string& name) { return files.at(name); }};
    for (const auto& [name, _] : files) source.files.push_back({name, name});
    Engine::AssetCollection assets(std::move(source));
    try {
        auto* root = dynamic_cast<Engine::SceneObject*>(
            assets.Decode(files.contains("model.gltf") ? "model.gltf" : "model.glb", nullptr));
        if (root) Draw(*root);
    } catch (const Engine::Error&) {
    }
    assets.DestroyLoaded();
    Fuzzing::SweepObjects();
    return 0;
}
