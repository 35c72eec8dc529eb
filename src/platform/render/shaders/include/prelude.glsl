// Stands in front of every shader.
precision highp float;
precision highp int;
precision highp sampler2D;

uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uCameraPlanes;  // near, far, 1 if orthographic
uniform vec2 uTargetSize;    // pixels
uniform float uTime;         // game seconds

vec2 Tiled(vec2 uv, vec4 tiling) {
    return uv * tiling.xy + tiling.zw;
}

#ifdef VERTEX
#define VARYING out

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec2 aUv2;
layout(location = 5) in vec4 aBoneIndices;
layout(location = 6) in vec4 aBoneWeights;

uniform float uBoneCount;
uniform sampler2D uBones;  // one row for each bone: the columns of its mesh-to-world matrix

mat4 BoneMatrix(float index) {
    if (index < 0.0 || index >= uBoneCount) return uModel;
    int row = int(index);
    return mat4(texelFetch(uBones, ivec2(0, row), 0), texelFetch(uBones, ivec2(1, row), 0),
                texelFetch(uBones, ivec2(2, row), 0), texelFetch(uBones, ivec2(3, row), 0));
}

// From the mesh to the world for this vertex, skinned or not.
mat4 ModelMatrix() {
    float total = dot(aBoneWeights, vec4(1.0));
    if (uBoneCount == 0.0 || total <= 0.0) return uModel;
    return (BoneMatrix(aBoneIndices.x) * aBoneWeights.x + BoneMatrix(aBoneIndices.y) * aBoneWeights.y +
            BoneMatrix(aBoneIndices.z) * aBoneWeights.z + BoneMatrix(aBoneIndices.w) * aBoneWeights.w) / total;
}

vec4 ClipPosition() {
    return uViewProjection * (ModelMatrix() * vec4(aPosition, 1.0));
}
#else
#define VARYING in

out vec4 fragColor;

// This pixel's place in the target, 0 to 1.
vec2 ScreenUv() {
    return gl_FragCoord.xy / uTargetSize;
}
#endif
