// The settings and the vertex stage of a UI graphic. Culling is off, since mirrored copies flip their winding.
#include "transparent.glsl"
#pragma cull off
#pragma texture _MainTex white
#pragma color _Color 1 1 1 1

VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING vec2 vUv2;

#ifdef VERTEX
void main() {
    vColor = aColor * _Color;
    vUv = Tiled(aUv, _MainTex_Tiling);
    vUv2 = aUv2;
    gl_Position = ClipPosition();
}
#else
uniform float uShapesMask;

// The tinted texel. The transparent parts of a mask's graphic are no part of its shape.
vec4 GraphicColor() {
    vec4 color = texture(_MainTex, vUv) * vColor;
    if (uShapesMask != 0.0 && color.a < 0.001) discard;
    return color;
}
#endif
