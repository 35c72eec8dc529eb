// For effects on an image whose sprite may lie anywhere in an atlas.
#include "ui.glsl"
#pragma vector _UvRect 0 0 1 1

#ifdef FRAGMENT
// From (0, 0) to (1, 1) across the sprite.
vec2 SpriteUv() {
    return (vUv - _UvRect.xy) / max(_UvRect.zw - _UvRect.xy, 1e-6);
}
#endif
