// A project's file of layers and tags, as the built-in resource "TagsAndLayers.json" comes in a package: the client
// defines what it names or refuses it, and every layer that it names then answers to its name.
#include "app/startup/project_layers.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/assets/asset_collection.h"
#include "platform/diagnostics/error.h"
#include "platform/runtime/local.h"
#include "platform/scene/layers.h"
#include "support/client_runtime.h"

namespace {

bool IsDefinedAsWritten(const std::string& text) {
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.contains("layers")) return true;
    for (const auto& [name, layer] : document["layers"].items()) {
        if (!name.empty() && Engine::Layers::Get().NameToLayer(name) != layer.get<int>()) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::StartRuntime();
    Engine::Local<Engine::Layers>() = Engine::Layers();
    const std::string text = Fuzzing::AsString(data, size);
    Engine::AssetCollection resources({.root = "resources/",
                                       .files = {{"resources/tagsandlayers.json", "TagsAndLayers.json"}},
                                       .read = [&](const std::string&) { return text; }});
    try {
        Nimcorax::DefineProjectLayers(resources);
    } catch (const Engine::Error&) {
        return 0;
    }
    if (!IsDefinedAsWritten(text)) __builtin_trap();
    return 0;
}
