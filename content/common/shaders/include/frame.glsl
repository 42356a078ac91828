// What every shader is set into: its inputs, its helpers and its two main functions.
precision highp float;
precision highp sampler2D;
precision highp sampler2DShadow;

layout(std140) uniform Frame {
    mat4 uWorldToClip;
    mat4 uWorldToShadow;
    vec4 uCameraPosition;
    vec4 uCameraForward;
    vec4 uToSun;
    vec4 uSunColor;
    vec4 uAmbientSky;
    vec4 uAmbientEquator;
    vec4 uAmbientGround;
    vec4 uFogColor;
    vec2 uScreenSize;
    float uTime;
    float uFogStart;
    float uFogGrowth;
    float uFogDensity;
    float uFogSquared;
    float uShadowStrength;
    float uShadowDistance;
    float uShadowTexelSize;
    float uShadowTexelUv;
};

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif

// Position and normal are in the world; the depth is the distance in front of the camera.
VARYING vec3 vPosition;
VARYING vec3 vNormal;
VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING float vDepth;
VARYING vec3 vShadowPlace;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aTangent;
layout(location = 5) in mat4 aLocalToWorld;
layout(location = 9) in vec4 aTint;
layout(location = 10) in vec4 aUvRect;
uniform vec4 _MainTex_ST;

// The length is not kept.
vec3 NormalToWorld(vec3 normal) {
    mat3 axes = mat3(aLocalToWorld);
    mat3 faces = mat3(cross(axes[1], axes[2]), cross(axes[2], axes[0]), cross(axes[0], axes[1]));
    return faces * (dot(faces[0], axes[0]) < 0.0 ? -normal : normal);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2DShadow uShadowMap;
// The depth of the picture that an image effect processes, 0 on the near plane and 1 on the far one.
uniform sampler2D uCameraDepth;

// Where a point of the picture at `uv` and `depth` lies in the world, given the inverse of the camera's
// world-to-clip matrix.
vec3 ClipToWorld(vec2 uv, float depth, mat4 clipToWorld) {
    vec4 world = clipToWorld * vec4(uv * 2.0 - 1.0, depth * 2.0 - 1.0, 1.0);
    return world.xyz / world.w;
}

// Where the surface seen at `uv` lies in the world.
vec3 CameraWorldPosition(vec2 uv, mat4 clipToWorld) {
    return ClipToWorld(uv, textureLod(uCameraDepth, uv, 0.0).r, clipToWorld);
}

// The world normal of the surface seen at `uv`, from the slopes of the depth around it.
vec3 CameraNormal(vec2 uv, mat4 clipToWorld) {
    vec2 texel = 1.0 / uScreenSize;
    vec3 here = CameraWorldPosition(uv, clipToWorld);
    vec3 across = CameraWorldPosition(uv + vec2(texel.x, 0.0), clipToWorld) - here;
    vec3 up = CameraWorldPosition(uv + vec2(0.0, texel.y), clipToWorld) - here;
    vec3 normal = cross(up, across);
    return normal * inversesqrt(max(dot(normal, normal), 1e-30));
}

// Texture, vertex colour and tint.
vec4 MainColor() {
#ifdef TEXTURED
    return texture(_MainTex, vUv) * vColor;
#else
    return vColor;
#endif
}

// How much of the sun gets past the things in its way.
float Sunshine() {
#ifdef SHADOWED
    float fade = clamp((1.0 - vDepth / uShadowDistance) * 5.0, 0.0, 1.0);
    vec2 reach = vec2(0.5, -0.5) * uShadowTexelUv;
    float open = textureLod(uShadowMap, vShadowPlace + vec3(reach.xx, 0.0), 0.0) +
                 textureLod(uShadowMap, vShadowPlace + vec3(reach.xy, 0.0), 0.0) +
                 textureLod(uShadowMap, vShadowPlace + vec3(reach.yx, 0.0), 0.0) +
                 textureLod(uShadowMap, vShadowPlace + vec3(reach.yy, 0.0), 0.0);
    return mix(1.0, open * 0.25, fade * uShadowStrength);
#else
    return 1.0;
#endif
}

vec3 Lit(vec3 color, vec3 normal, float glossiness) {
    vec3 ambient = normal.y > 0.0 ? mix(uAmbientEquator.rgb, uAmbientSky.rgb, normal.y)
                                  : mix(uAmbientEquator.rgb, uAmbientGround.rgb, -normal.y);
    vec3 sunlight = uSunColor.rgb * (max(dot(normal, uToSun.xyz), 0.0) * Sunshine());
    vec3 halfway = normalize(normalize(uCameraPosition.xyz - vPosition) + uToSun.xyz);
    float sharpness = 8.0 + 120.0 * glossiness * glossiness;
    float highlight = max(1.0 - (1.0 - dot(normal, halfway)) * sharpness * 0.25, 0.0);
    highlight *= highlight;
    return color * (ambient + sunlight) + sunlight * (highlight * highlight * glossiness * glossiness * 2.0);
}

float FogShare() {
    if (uFogDensity > 0.0) {
        float thickness = vDepth * uFogDensity;
        return clamp(1.0 - exp(-(uFogSquared > 0.5 ? thickness * thickness : thickness)), 0.0, 1.0);
    }
    return clamp((vDepth - uFogStart) * uFogGrowth, 0.0, 1.0);
}

vec4 Fogged(vec4 color) {
    return vec4(mix(color.rgb, uFogColor.rgb, FogShare()), color.a);
}
#endif

#pragma shader

#ifdef VERTEX
void main() {
    vPosition = (aLocalToWorld * vec4(aPosition, 1.0)).xyz;
    vNormal = NormalToWorld(aNormal);
    vNormal *= inversesqrt(max(dot(vNormal, vNormal), 1e-30));
    vColor = aColor * aTint;
    vUv = (aUvRect.xy + aUv * aUvRect.zw) * _MainTex_ST.xy + _MainTex_ST.zw;
#ifdef ADJUSTS_VERTEX
    AdjustVertex();
#endif
    vDepth = dot(vPosition - uCameraPosition.xyz, uCameraForward.xyz);
    // Looking the shadow up a little off the surface keeps a surface from shading itself.
    vShadowPlace = (uWorldToShadow * vec4(vPosition + vNormal * (uShadowTexelSize * 1.2), 1.0)).xyz;
    gl_Position = uWorldToClip * vec4(vPosition, 1.0);
#ifdef INFINITELY_FAR
    gl_Position.z = gl_Position.w * 0.999999;
#endif
}
#elif defined(SHADOW_PASS)
void main() {
    Shade();  // Only its discards count.
}
#else
out vec4 oColor;

void main() {
    oColor = Shade();
}
#endif
