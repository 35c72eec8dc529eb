#pragma once

#include "platform/render/sprite.h"

namespace Framework {

/// A new sprite over the whole texture, with its pivot at the bottom left.
inline Engine::Sprite& WholeSprite(Engine::Texture& texture) {
    const Engine::Rect whole{0, 0, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
    return Engine::Create<Engine::Sprite>(texture, whole, Engine::Vector2{0, 0});
}

}  // namespace Framework
