// The settings of a surface that is blended over what lies behind it.
#pragma tag RenderType Transparent
#pragma queue 3000
#pragma blend alpha
#pragma depth_write off
