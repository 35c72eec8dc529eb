// The vertex stage of a scene surface, and the colour, light and fog that its fragment stage is made of.
#pragma tag RenderType Opaque
#pragma texture _MainTex white
#pragma color _Color 1 1 1 1

uniform vec4 uLightmapTiling;

VARYING vec3 vWorldPosition;
VARYING vec3 vNormal;
VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING vec2 vLightmapUv;

#ifdef VERTEX
void main() {
    mat4 model = ModelMatrix();
    vec4 world = model * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = transpose(inverse(mat3(model))) * aNormal;
    vColor = aColor;
    vUv = Tiled(aUv, _MainTex_Tiling);
    vLightmapUv = Tiled(aUv2, uLightmapTiling);
    gl_Position = uViewProjection * world;
}
#else
uniform vec3 uAmbientLight;
uniform mat4 uLightPlaces;  // a column for each light: (position, range), or (direction towards it, 0)
uniform mat4 uLightColors;
uniform float uHasLightmap;
uniform sampler2D uLightmap;
uniform vec3 uFogColor;
uniform vec4 uFog;  // mode, start, end, density

vec4 SurfaceColor() {
    return texture(_MainTex, vUv) * _Color * vColor;
}

// The light that falls on this pixel. A lightmap takes the place of the ambient and the live lights.
vec3 Lighting() {
    if (uHasLightmap != 0.0) return texture(uLightmap, vLightmapUv).rgb;
    vec3 normal = normalize(vNormal);
    vec3 sum = uAmbientLight;
    for (int i = 0; i < 4; ++i) {
        vec4 place = uLightPlaces[i];
        vec3 toLight = place.w > 0.0 ? place.xyz - vWorldPosition : place.xyz;
        float span = max(length(toLight), 1e-6);
        float reach = place.w > 0.0 ? max(1.0 - span / place.w, 0.0) : 1.0;
        sum += uLightColors[i].rgb * max(dot(normal, toLight / span), 0.0) * reach * reach;
    }
    return sum;
}

// How much of this pixel's own colour comes through the fog, 0 to 1.
float FogClarity() {
    if (uFog.x == 0.0) return 1.0;
    float depth = -(uView * vec4(vWorldPosition, 1.0)).z;
    if (uFog.x == 1.0) return clamp((uFog.z - depth) / max(uFog.z - uFog.y, 1e-6), 0.0, 1.0);
    float thickness = max(uFog.w * depth, 0.0);
    return exp(uFog.x == 2.0 ? -thickness : -thickness * thickness);
}

vec3 Fogged(vec3 color) {
    return mix(uFogColor, color, FogClarity());
}
#endif
