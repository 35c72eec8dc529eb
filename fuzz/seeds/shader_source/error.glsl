// Drawn in place of a shader that is missing or does not compile.
#pragma name "Hidden/Error"
#include "surface.glsl"
#pragma cull off

#ifdef FRAGMENT
void main() {
    fragColor = vec4(1.0, 0.0, 1.0, 1.0);
}
#endif
