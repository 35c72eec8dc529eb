// Blends _BlendTex into the picture. _Mode is a ScreenBlendMode.
#pragma name "Hidden/ScreenBlend"
#include "screen.glsl"
#pragma texture _BlendTex clear
#pragma float _Mode 0
#pragma float _Amount 1

#ifdef FRAGMENT
vec3 Blended(vec3 below, vec3 above) {
    vec3 product = below * above;
    vec3 screened = below + above - product;
    switch (int(_Mode)) {
        case 1: return min(below + above, 1.0);
        case 2: return max(below - above, 0.0);
        case 3: return product;
        case 4: return screened;
        case 5: return mix(2.0 * product, 2.0 * screened - 1.0, step(0.5, below));
        case 6: return min(below, above);
        case 7: return max(below, above);
        case 8: return abs(below - above);
    }
    return above;
}

void main() {
    vec4 below = texture(_MainTex, vUv);
    vec4 above = texture(_BlendTex, vUv);
    fragColor = vec4(mix(below.rgb, Blended(below.rgb, above.rgb), _Amount * above.a), below.a);
}
#endif
