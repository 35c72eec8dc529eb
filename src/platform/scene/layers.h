#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/binding/convert.h"

namespace Engine {

constexpr int kLayerCount = 32;
constexpr int kUiLayer = 5;
constexpr int kEffectsLayer = 13;

/// One bit for each layer. Scripts see a number; content may also write a list of layer names.
struct LayerMask {
    int bits = 0;

    static constexpr LayerMask All() { return {~0}; }
    /// No bit for a layer that does not exist, such as the -1 of an unknown name.
    static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < kLayerCount ? 1 << layer : 0}; }

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    bool operator==(const LayerMask&) const = default;
};

template <>
struct Convert<LayerMask> {
    static constexpr TypeInfo type{.kind = TypeInfo::Kind::Integer,
                                   .native = &typeid(LayerMask),
                                   .least = std::numeric_limits<int32_t>::min(),
                                   .most = std::numeric_limits<uint32_t>::max()};
    /// The top bit may come as a sign or as 2^31.
    static LayerMask From(const Value& value) { return {static_cast<int>(Convert<int64_t>::From(value))}; }
    static Value To(LayerMask mask) { return ToValue(mask.bits); }
};

/// The names of the layers, and the tags that objects may carry. A project can add to both.
class Layers {
public:
    static Layers& Get();
    Layers();

    /// Raises outside 0 to 31.
    static void RequireValid(int layer);

    void DefineLayer(int layer, std::string name);
    /// -1 for an unknown name.
    int NameToLayer(std::string_view name) const;
    /// Empty for a layer without a name.
    std::string LayerToName(int layer) const;
    LayerMask MaskOf(const std::vector<std::string>& names) const;

    void DefineTag(std::string tag);
    /// Raises for a tag that is not defined.
    void RequireTag(std::string_view tag) const;

private:
    std::array<std::string, kLayerCount> names_;
    std::vector<std::string> tags_;
};

}  // namespace Engine
