// Averages samples on the line from each pixel towards _Center, then darkens the pixels far from it.
#pragma name "Hidden/RadialBlur"
#include "screen.glsl"
#pragma vector _Center 0.5 0.5 0 0
#pragma float _Strength 0.1
#pragma float _Sharpness 0.5
#pragma float _Darkness 0

#ifdef FRAGMENT
const float kSamples = 12.0;
const float kVignetteRadius = 0.5;

void main() {
    vec2 toCenter = _Center.xy - vUv;
    vec4 sum = vec4(0.0);
    for (float i = 0.0; i < kSamples; ++i) {
        sum += texture(_MainTex, vUv + toCenter * _Strength * i / (kSamples - 1.0));
    }
    float edge = mix(kVignetteRadius, 0.01, _Sharpness);
    float shade = _Darkness * smoothstep(kVignetteRadius - edge, kVignetteRadius + edge, length(toCenter));
    fragColor = vec4(sum.rgb * (1.0 - shade), sum.a) / kSamples;
}
#endif
