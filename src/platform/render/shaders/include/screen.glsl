// The settings and the vertex stage of a pass over a whole image. A shader that defines OWN_VERTEX_STAGE writes its own.
#pragma cull off
#pragma depth_test off
#pragma depth_write off
#pragma texture _MainTex white

VARYING vec2 vUv;

#if defined(VERTEX) && !defined(OWN_VERTEX_STAGE)
void main() {
    vUv = aUv;
    gl_Position = ClipPosition();
}
#endif

#ifdef FRAGMENT
uniform sampler2D uCameraDepth;

// How far the opaque scene lies along the camera's view direction, in world units. Needs the camera's depth texture.
float SceneDepth(vec2 uv) {
    float near = uCameraPlanes.x;
    float far = uCameraPlanes.y;
    float stored = texture(uCameraDepth, uv).r;
    return uCameraPlanes.z != 0.0 ? mix(near, far, stored) : near * far / mix(far, near, stored);
}
#endif
