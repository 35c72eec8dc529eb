#pragma once

#include <functional>

#include <nlohmann/json_fwd.hpp>

#include "platform/binding/type_info.h"
#include "platform/scene/scene_object.h"

// Reads the JSON of scenes, templates and declared records (docs/content-formats.md) through the class registry.
// Bad content raises an Error that names the field, and leaves no object behind.
namespace Engine {

/// Finds the asset that `{"asset": path}` refers to, for a field of type `wanted`; null when there is none. For a field
/// that takes a component, it gives the template.
using AssetResolver = std::function<Object*(const std::string& path, const TypeInfo& wanted)>;

/// Builds a template. A scene is read the same way: its roots are the children of the one returned.
SceneObject& ReadTemplate(const nlohmann::json& document, const AssetResolver& assets);

/// Sets the fields that content may set on `target`: an asset, a Shared or a record. A "type" member is passed over.
void ReadFields(const nlohmann::json& fields, const Value& target, const AssetResolver& assets);

/// Reads one value of a bindable type, for instance `FromValue<Color>(ReadValue(json, kTypeOf<Color>, assets))`.
Value ReadValue(const nlohmann::json& json, const TypeInfo& type, const AssetResolver& assets);

}  // namespace Engine
