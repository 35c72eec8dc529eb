#pragma name Branches
#define TWICE(x) (x + x)
#ifdef FRAGMENT
#undef TWICE
#define TWICE(x) (2.0 * x)
#elif defined(VERTEX)
#define ONE 1.0
#else
#define ONE(x) x
#endif
// a comment \\

#ifdef FRAGMENT
void main() { fragColor = vec4(TWICE(ONE)); }
#endif
