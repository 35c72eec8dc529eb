// A light that keeps sliding over the sprite.
#pragma name "UI/FlowingLight"
#include "sprite_space.glsl"
#pragma texture _FlowLightTex black
#pragma float _Power 1
#pragma float _SpeedX 1
#pragma float _SpeedY 0

#ifdef FRAGMENT
void main() {
    vec4 light = texture(_FlowLightTex, fract(SpriteUv() - vec2(_SpeedX, _SpeedY) * uTime));
    fragColor = GraphicColor() + vec4(light.rgb * light.a * _Power, 0.0);
}
#endif
