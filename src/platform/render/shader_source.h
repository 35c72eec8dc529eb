#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/render_state.h"

namespace Engine {

/// Draw order: lower queues first. Above kLastOpaque, objects are drawn from back to front.
namespace RenderQueue {
constexpr int kOpaque = 2000;
constexpr int kLastOpaque = 2500;
constexpr int kTransparent = 3000;
}  // namespace RenderQueue

/// Appended to a texture property's name, it names the vector of that texture's scale (xy) and offset (zw).
constexpr std::string_view kTilingSuffix = "_Tiling";

/// A shader file taken apart (docs/rendering.md gives the format).
struct ShaderSource {
    struct Property {
        enum class Kind { Float, Vector, Color, Matrix, Texture };

        std::string name;
        Kind kind;
        std::array<float, 4> initial{};  ///< For a texture, the flat colour that stands in while none is set.
    };

    std::string name;
    int queue = RenderQueue::kOpaque;
    RenderState state;
    std::map<std::string, std::string, std::less<>> tags;
    std::vector<Property> properties;
    std::string body;  ///< GLSL, with the includes expanded.

    /// Throws an error that names the line at fault. The GLSL itself is checked only when it is compiled.
    static ShaderSource Parse(std::string_view text);
    static std::vector<std::string> BuiltInNames();
    /// The built-in shader that declares this name.
    static std::optional<ShaderSource> FindBuiltIn(std::string_view name);

    std::string VertexCode() const { return Code("VERTEX"); }
    std::string FragmentCode() const { return Code("FRAGMENT"); }

private:
    std::string Code(std::string_view stage) const;
};

}  // namespace Engine
