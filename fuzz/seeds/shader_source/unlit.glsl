// An opaque surface that ignores light.
#pragma name "Unlit"
#include "surface.glsl"

#ifdef FRAGMENT
void main() {
    fragColor = vec4(Fogged(SurfaceColor().rgb), 1.0);
}
#endif
