#pragma name Macros
#pragma float _Scale 2
#include "surface.glsl"
#define TWO (1.0 + 1.0) // a pair
#define HALF(x) ((x) / TWO)
#define P(a, b) a##b
#if defined(FRAGMENT) && P(TW, O) > 1.0
void main() { fragColor = vec4(HALF(_Scale)); }
#endif
