// A replacement shader: blue where a texture has too few texels for the screen, red where it has too many.
#pragma name "Debug/Mipmap"
#include "surface.glsl"
#pragma tag RenderType *
#pragma texture _SceneViewMipcolorsTexture clear

#ifdef FRAGMENT
void main() {
    // The colours are 32 texels wide, so at one texel a pixel this reads their level 2, which is clear.
    vec4 tint = texture(_SceneViewMipcolorsTexture, vUv * vec2(textureSize(_MainTex, 0)) / 8.0);
    fragColor = vec4(mix(SurfaceColor().rgb, tint.rgb, tint.a), 1.0);
}
#endif
