// A see-through, two-sided surface that ignores light.
#pragma name "Unlit/Transparent"
#include "surface.glsl"
#include "transparent.glsl"
#pragma cull off

#ifdef FRAGMENT
void main() {
    vec4 color = SurfaceColor();
    fragColor = vec4(Fogged(color.rgb), color.a);
}
#endif
