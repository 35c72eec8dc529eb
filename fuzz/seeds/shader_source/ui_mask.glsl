// Shown only where the mask is opaque.
#pragma name "UI/Mask"
#include "sprite_space.glsl"
#pragma texture _MaskTex white

#ifdef FRAGMENT
void main() {
    fragColor = GraphicColor() * vec4(1.0, 1.0, 1.0, texture(_MaskTex, SpriteUv()).a);
}
#endif
