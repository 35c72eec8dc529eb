// The sprite's shape, masked, in one colour.
#pragma name "UI/Silhouette"
#include "sprite_space.glsl"
#pragma texture _MaskTex white

#ifdef FRAGMENT
void main() {
    fragColor = vec4(vColor.rgb, GraphicColor().a * texture(_MaskTex, SpriteUv()).a);
}
#endif
