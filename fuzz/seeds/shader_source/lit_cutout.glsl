// A lit surface with holes where its alpha is below _Cutoff.
#pragma name "Lit/Cutout"
#include "surface.glsl"
#pragma tag RenderType Cutout
#pragma queue 2450
#pragma float _Cutoff 0.5

#ifdef FRAGMENT
void main() {
    vec4 color = SurfaceColor();
    if (color.a < _Cutoff) discard;
    fragColor = vec4(Fogged(color.rgb * Lighting()), 1.0);
}
#endif
