// A lit surface that its alpha makes see-through.
#pragma name "Lit/Transparent"
#include "surface.glsl"
#include "transparent.glsl"

#ifdef FRAGMENT
void main() {
    vec4 color = SurfaceColor();
    fragColor = vec4(Fogged(color.rgb * Lighting()), color.a);
}
#endif
