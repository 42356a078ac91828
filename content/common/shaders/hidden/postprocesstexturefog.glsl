// Fog that thickens with the distance from the camera's near plane, coloured from the start colour to the end colour and patterned
// by a texture laid flat over the world. The sky counts as farthest.
#pragma property _FogStartColor [1, 1, 1, 1]
#pragma property _FogEndColor [1, 1, 1, 1]
#pragma property _FogStartDistance 100
#pragma property _FogEndDistance 300
#pragma property _FogLerpFactor 1
#pragma property _FogSampleDistance 300
#pragma property _FogSampleDistanceFactor 1

uniform mat4 _ViewProjectInverse;
uniform sampler2D _FogTex;
uniform vec4 _FogStartColor;
uniform vec4 _FogEndColor;
uniform float _FogStartDistance;
uniform float _FogEndDistance;
uniform float _FogLerpFactor;
uniform float _FogSampleDistance;
uniform float _FogSampleDistanceFactor;

#ifdef FRAGMENT
vec4 Shade() {
    vec4 color = texture(_MainTex, vUv);
    vec3 world = CameraWorldPosition(vUv, _ViewProjectInverse);
    float distance = length(world - ClipToWorld(vUv, 0.0, _ViewProjectInverse));
    float share = clamp((distance - _FogStartDistance) / max(_FogEndDistance - _FogStartDistance, 1e-4), 0.0, 1.0);
    vec2 place = world.xz / max(_FogSampleDistance * _FogSampleDistanceFactor, 1e-4);
    vec4 fog = mix(_FogStartColor, _FogEndColor, share) * texture(_FogTex, place);
    return vec4(mix(color.rgb, fog.rgb, share * fog.a * _FogLerpFactor), color.a);
}
#endif
