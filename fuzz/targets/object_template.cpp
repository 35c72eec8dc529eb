// The JSON of templates and scenes, read through the class registry as an asset of a bundle is, with every class that
// the client declares: widgets, cameras and the world's components among them; references to assets find none.
#include <cstdint>

#include <nlohmann/json.hpp>

#include "app/bindings.h"
#include "platform/diagnostics/error.h"
#include "platform/json/json.h"
#include "platform/object/object.h"
#include "platform/scene/object_reader.h"
#include "platform/scene/scene_object.h"
#include "support/client_runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::StartRuntime(Bindings::App);
    try {
        const auto noAssets = [](const std::string&, const Engine::TypeInfo&) -> Engine::Object* { return nullptr; };
        Engine::SceneObject& root = Engine::ReadTemplate(Engine::ParseJson(Fuzzing::AsString(data, size)), noAssets);
        Engine::DestroyImmediate(&root);
    } catch (const Engine::Error&) {
    }
    Fuzzing::SweepObjects();
    return 0;
}
