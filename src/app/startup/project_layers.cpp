#include "app/startup/project_layers.h"

#include <map>

#include <nlohmann/json.hpp>

#include "platform/assets/asset_collection.h"
#include "platform/assets/text_asset.h"
#include "platform/scene/layers.h"

namespace Nimcorax {

using namespace Engine;
using Json = nlohmann::json;

namespace {

constexpr std::string_view kResource = "TagsAndLayers.json";

void Require(bool holds, std::string_view field, std::string_view expected) {
    if (!holds) throw Error("Resources/{}: {}: expected {}", kResource, field, expected);
}

// A second name for a layer would take the place of the first, which the content that uses it would then miss.
void DefineLayers(const Json& layers) {
    Require(layers.is_object(), "layers", "an object");
    std::map<int, std::string> named;
    for (const auto& [name, layer] : layers.items()) {
        Require(layer.is_number_unsigned() && layer.get<uint64_t>() < kLayerCount, "layers." + name,
                "a number from 0 to 31");
        const auto [first, isNew] = named.emplace(layer.get<int>(), name);
        Require(isNew, "layers." + name, fmt::format("a layer of its own, not the one of \"{}\"", first->second));
        Layers::Get().DefineLayer(layer.get<int>(), name);
    }
}

void DefineTags(const Json& tags) {
    Require(tags.is_array(), "tags", "an array");
    for (const Json& tag : tags) {
        Require(tag.is_string(), "tags", "texts");
        Layers::Get().DefineTag(tag.get<std::string>());
    }
}

}  // namespace

void DefineProjectLayers(AssetCollection& resources) {
    const auto* text = Cast<TextAsset>(resources.Decode(kResource, nullptr));
    if (!text) return;
    const Json document = Json::parse(text->Text(), nullptr, false);
    Require(document.is_object(), "the file", "a JSON object");
    for (const auto& [field, value] : document.items()) {
        Require(field == "layers" || field == "tags", field, "\"layers\" or \"tags\"");
        field == "layers" ? DefineLayers(value) : DefineTags(value);
    }
}

}  // namespace Nimcorax
