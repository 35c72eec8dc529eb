// A tinted texture.
#pragma name "UI/Default"
#include "ui.glsl"

#ifdef FRAGMENT
void main() {
    fragColor = GraphicColor();
}
#endif
