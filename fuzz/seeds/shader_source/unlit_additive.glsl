// A two-sided glow, added to what lies behind it. Fog dims it.
#pragma name "Unlit/Additive"
#include "surface.glsl"
#include "transparent.glsl"
#pragma blend additive
#pragma cull off

#ifdef FRAGMENT
void main() {
    vec4 color = SurfaceColor();
    fragColor = vec4(color.rgb, color.a * FogClarity());
}
#endif
