// A replacement shader: a pixel grows brighter with each surface that covers it.
#pragma name "Debug/Overdraw"
#include "surface.glsl"
#pragma tag RenderType *
#pragma blend additive
#pragma depth_test off
#pragma depth_write off

#ifdef FRAGMENT
void main() {
    fragColor = vec4(0.1, 0.04, 0.02, 1.0);
}
#endif
