/*
 * Holds one file's path and bytes for a decoder, parses its JSON on demand and resolves the assets
 * it refers to.
 */
#include "platform/assets/asset_input.h"

#include <nlohmann/json.hpp>

#include "platform/json/json.h"

namespace Engine {

AssetInput::AssetInput(std::string path, std::string bytes, AssetResolver resolver)
    : path_(std::move(path)), bytes_(std::move(bytes)), resolver_(std::move(resolver)) {}

AssetInput::~AssetInput() = default;

const nlohmann::json& AssetInput::Json() {
    // Parsed once and kept, so iterators from separate calls belong to one document. TakeBytes
    // must not come before the first call.
    if (!json_) json_ = std::make_unique<nlohmann::json>(ParseJson(bytes_));
    if (!json_->is_object()) throw Error("the file must hold a JSON object");
    return *json_;
}

Object& AssetInput::Require(const std::string& path, const TypeInfo& type) const {
    Object* asset = resolver_(path, type);
    // The template Require casts without a check of its own and relies on this one.
    if (!asset || !type.Fits(ToValue(asset))) throw Error("there is no asset \"{}\" that is {}", path, type.Describe());
    return *asset;
}

}  // namespace Engine
