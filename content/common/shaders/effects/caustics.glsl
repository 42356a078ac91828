// Wavering light on the floor and the tops of things, as under shallow water: bright threads that drift over the
// surfaces that face up.
#pragma property _CausticsColor [0.6, 0.9, 1, 1]
#pragma property _CausticsScale 0.5
#pragma property _CausticsSpeed 0.6
#pragma property _CausticsStrength 0.8

uniform mat4 _ViewProjectInverse;
uniform vec4 _CausticsColor;
uniform float _CausticsScale;
uniform float _CausticsSpeed;
uniform float _CausticsStrength;

#ifdef FRAGMENT
float Threads(vec2 place, float time) {
    vec2 p = place;
    float light = 0.0;
    for (int i = 0; i < 3; ++i) {
        p += vec2(sin(p.y * 1.7 + time), cos(p.x * 1.3 - time * 0.8)) * 0.6;
        light += abs(sin(p.x + p.y));
    }
    return pow(1.0 - light / 3.0, 4.0);
}

vec4 Shade() {
    vec4 color = texture(_MainTex, vUv);
    float depth = textureLod(uCameraDepth, vUv, 0.0).r;
    if (depth >= 1.0) return color;
    vec3 world = CameraWorldPosition(vUv, _ViewProjectInverse);
    float up = clamp(CameraNormal(vUv, _ViewProjectInverse).y, 0.0, 1.0);
    float light = Threads(world.xz * _CausticsScale, uTime * _CausticsSpeed);
    return vec4(color.rgb + _CausticsColor.rgb * (light * up * _CausticsStrength), color.a);
}
#endif
