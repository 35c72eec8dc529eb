// A lit surface with holes, which widen as it nears the camera. They begin at _DissolveDistance, grow as fast as
// _DissolveDistanceFactor says, and at most take the share _DissolveThreshold of the surface. Their rims have the two
// dissolve colours, from the two colour factors on.
#pragma name "PJVelk/Camera/Dissolve"
#include "surface.glsl"
#pragma vector _Diffuse 1 1 1 1
#pragma vector _DissolveColorA 1 1 1 1
#pragma vector _DissolveColorB 0 0 0 1
#pragma float _DissolveThreshold 0
#pragma float _ColorFactorA 0.5
#pragma float _ColorFactorB 0.6
#pragma float _DissolveDistance 15
#pragma float _DissolveDistanceFactor 3

#ifdef FRAGMENT
const float kBlotchesPerUnit = 4.0;

float Hash(vec3 corner) {
    return fract(sin(dot(mod(corner, 64.0), vec3(17.31, 59.17, 101.73))) * 3571.7);
}

// Smooth, and from 0 up to but not including 1.
float Noise(vec3 place) {
    vec3 cell = floor(place);
    vec3 within = smoothstep(0.0, 1.0, place - cell);
    float sum = 0.0;
    for (int i = 0; i < 8; ++i) {
        vec3 corner = vec3(i & 1, (i >> 1) & 1, i >> 2);
        vec3 weight = mix(1.0 - within, within, corner);
        sum += Hash(cell + corner) * weight.x * weight.y * weight.z;
    }
    return sum;
}

void main() {
    float nearness = 1.0 - distance(vWorldPosition, uCameraPosition) / max(_DissolveDistance, 1e-6);
    float dissolved = _DissolveThreshold * clamp(nearness * _DissolveDistanceFactor, 0.0, 1.0);
    float towardsHole = dissolved / max(Noise(vWorldPosition * kBlotchesPerUnit), 1e-6);
    if (towardsHole >= 1.0) discard;

    vec3 color = SurfaceColor().rgb * _Diffuse.rgb * Lighting();
    if (towardsHole > _ColorFactorA) color = towardsHole > _ColorFactorB ? _DissolveColorB.rgb : _DissolveColorA.rgb;
    fragColor = vec4(Fogged(color), 1.0);
}
#endif
