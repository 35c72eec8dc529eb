// An opaque surface under lights or a lightmap.
#pragma name "Lit"
#include "surface.glsl"

#ifdef FRAGMENT
void main() {
    fragColor = vec4(Fogged(SurfaceColor().rgb * Lighting()), 1.0);
}
#endif
