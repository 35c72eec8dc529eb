// Lays the fog of war over a camera's picture: in full where nobody has been, by half where somebody once saw.
#pragma name "Hidden/FogOfWarEffect"
#define OWN_VERTEX_STAGE
#include "screen.glsl"
#pragma texture _FogTex black
#pragma color _FogColor 0 0 0 1
#pragma float _MixValue 0
#pragma matrix _FrustumCorners
#pragma matrix internal_WorldToProjector

VARYING vec3 vRay;  // from the camera to the far plane

#ifdef VERTEX
void main() {
    vUv = aUv;
    vRay = transpose(_FrustumCorners)[int(aPosition.z + 0.5)].xyz;
    gl_Position = ClipPosition();
}
#else
const float kExploredClarity = 0.5;

vec3 WorldPosition() {
    vec3 forward = -transpose(uView)[2].xyz;
    float far = dot(vRay, forward);
    float depth = SceneDepth(vUv);
    return uCameraPosition + (uCameraPlanes.z != 0.0 ? vRay + forward * (depth - far) : vRay * (depth / far));
}

// The mask's red is explored, its green visible now, its blue visible before.
float Clarity(vec2 place) {
    vec3 mask = texture(_FogTex, place).rgb;
    if (place != clamp(place, 0.0, 1.0)) return 0.0;
    float visible = mix(mask.b, mask.g, clamp(_MixValue, 0.0, 1.0));
    return mix(mask.r * kExploredClarity, 1.0, visible);
}

void main() {
    vec4 scene = texture(_MainTex, vUv);
    float clarity = Clarity((internal_WorldToProjector * vec4(WorldPosition(), 1.0)).xy);
    fragColor = vec4(mix(scene.rgb, _FogColor.rgb, _FogColor.a * (1.0 - clarity)), scene.a);
}
#endif
