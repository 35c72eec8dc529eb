// A lit panel that shows the share _Reflectivity of a mirror image, which lies in _RefTexture as it would on the screen.
#pragma name "Lit/Reflective"
#include "surface.glsl"
#pragma texture _RefTexture clear
#pragma float _Reflectivity 0.5

#ifdef FRAGMENT
void main() {
    vec4 mirrored = texture(_RefTexture, ScreenUv());
    vec3 color = mix(SurfaceColor().rgb * Lighting(), mirrored.rgb, _Reflectivity * mirrored.a);
    fragColor = vec4(Fogged(color), 1.0);
}
#endif
