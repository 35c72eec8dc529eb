// Masked by frame _Tile of a sheet of _Width by _Heigh masks, which reads from the top left.
#pragma name "UI/SequenceMask"
#include "sprite_space.glsl"
#pragma texture _MaskTex white
#pragma float _Width 1
#pragma float _Heigh 1
#pragma float _Tile 0

#ifdef FRAGMENT
void main() {
    vec2 sheet = max(vec2(_Width, _Heigh), 1.0);
    float frame = clamp(floor(_Tile), 0.0, sheet.x * sheet.y - 1.0);
    vec2 cell = vec2(mod(frame, sheet.x), sheet.y - 1.0 - floor(frame / sheet.x));
    fragColor = GraphicColor() * vec4(1.0, 1.0, 1.0, texture(_MaskTex, (cell + SpriteUv()) / sheet).a);
}
#endif
