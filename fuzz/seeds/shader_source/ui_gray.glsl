// Without colour, and darkened by the share _grayScale.
#pragma name "UI/Gray"
#include "ui.glsl"
#pragma float _grayScale 0

#ifdef FRAGMENT
void main() {
    vec4 color = GraphicColor();
    fragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)) * (1.0 - _grayScale)), color.a);
}
#endif
