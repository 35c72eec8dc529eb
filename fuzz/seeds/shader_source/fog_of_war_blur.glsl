// Softens the fog of war's mask: 3 x 3 weighted samples, _Offset apart in texture coordinates.
#pragma name "Hidden/FogOfWarBlur"
#include "screen.glsl"
#pragma float _Offset 0.003

#ifdef FRAGMENT
void main() {
    vec4 sum = vec4(0.0);
    for (float y = -1.0; y <= 1.0; ++y) {
        for (float x = -1.0; x <= 1.0; ++x) {
            sum += texture(_MainTex, vUv + vec2(x, y) * _Offset) * (2.0 - abs(x)) * (2.0 - abs(y));
        }
    }
    fragColor = sum / 16.0;
}
#endif
