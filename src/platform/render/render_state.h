#pragma once

#include <cstdint>

namespace Engine {

enum class BlendMode { Off, Alpha, Premultiplied, Additive, Multiply };
enum class CullMode { Off, Back, Front };

/// A draw passes where the stencil buffer, masked by `readMask`, equals `reference`; a zero mask passes everywhere.
struct StencilState {
    enum class Action { Keep, Increment, Decrement };

    std::uint8_t reference = 0;
    std::uint8_t readMask = 0;
    Action onPass = Action::Keep;

    /// For content that lies inside `depth` nested masks.
    static constexpr StencilState Inside(std::uint8_t depth) { return {depth, 0xFF, Action::Keep}; }
    /// For the shape of a mask that itself lies inside `depth` masks.
    static constexpr StencilState PushMask(std::uint8_t depth) { return {depth, 0xFF, Action::Increment}; }
    /// For the same shape, drawn again after the mask's content; `depth` as it was given to PushMask.
    static constexpr StencilState PopMask(std::uint8_t depth) {
        return {static_cast<std::uint8_t>(depth + 1), 0xFF, Action::Decrement};
    }

    bool operator==(const StencilState&) const = default;
};

/// The fixed-function settings of a draw. Front faces wind clockwise.
struct RenderState {
    BlendMode blend = BlendMode::Off;
    CullMode cull = CullMode::Back;
    bool depthTest = true;
    bool depthWrite = true;
    bool colorWrite = true;
    bool flipWinding = false;
    StencilState stencil;
};

}  // namespace Engine
