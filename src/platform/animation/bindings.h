/*
 * Declares the call that registers animation types and asset decoders.
 */
#pragma once

namespace Engine {

class Registry;

void BindAnimation(Registry& registry);

}  // namespace Engine
