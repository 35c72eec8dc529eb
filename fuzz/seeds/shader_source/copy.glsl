// Copies an image as it is.
#pragma name "Hidden/Copy"
#include "screen.glsl"

#ifdef FRAGMENT
void main() {
    fragColor = texture(_MainTex, vUv);
}
#endif
