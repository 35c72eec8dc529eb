#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "platform/math/matrix.h"
#include "platform/render/texture.h"

namespace Engine {

/// Names a shader property. A name converts to it; keeping the id saves the look-up. 0 names no property.
class PropertyId {
public:
    PropertyId(int number = 0) : number_(number) {}
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    int Number() const { return number_; }
    /// Empty for a number that names no property.
    std::string Name() const;
    bool operator==(const PropertyId&) const = default;

private:
    int number_;
};

/// A float is the x of a vector, a colour its x, y, z and w.
using PropertyValue = std::variant<Vector4, Matrix4x4, Handle<Texture>>;

/// Values of shader properties, found by id at once however many names a script has set.
class PropertyBlock {
public:
    /// Does nothing for id 0.
    void Set(PropertyId id, PropertyValue value);
    const PropertyValue* Find(PropertyId id) const;

private:
    std::unordered_map<int, PropertyValue> values_;  ///< By the number of the id.
};

}  // namespace Engine
