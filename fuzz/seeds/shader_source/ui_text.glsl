// Glyphs: the texture gives the coverage, the vertices the colour.
#pragma name "UI/Text"
#include "ui.glsl"

#ifdef FRAGMENT
void main() {
    fragColor = vec4(vColor.rgb, GraphicColor().a);
}
#endif
