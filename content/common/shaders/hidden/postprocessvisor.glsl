// The view through a helmet's visor: tinted glass that darkens towards its rim, faint scan lines, and a glow on the
// outlines of near things, found where the surface turns away from the eye.
#pragma property _VisorColor [0.55, 0.9, 1, 1]
#pragma property _RimDarkening 0.7
#pragma property _OutlineColor [0.4, 1, 0.9, 1]
#pragma property _OutlineReach 30

uniform mat4 _ViewProjectInverse;
uniform vec4 _VisorColor;
uniform float _RimDarkening;
uniform vec4 _OutlineColor;
uniform float _OutlineReach;

#ifdef FRAGMENT
vec4 Shade() {
    vec4 color = texture(_MainTex, vUv);
    vec2 fromMiddle = (vUv - 0.5) * vec2(1.0, uScreenSize.y / uScreenSize.x);
    float rim = smoothstep(0.25, 0.75, length(fromMiddle));
    float scan = 0.94 + 0.06 * sin(vUv.y * uScreenSize.y * 1.5);

    vec3 near = ClipToWorld(vUv, 0.0, _ViewProjectInverse);
    vec3 world = CameraWorldPosition(vUv, _ViewProjectInverse);
    vec3 toEye = normalize(near - world);
    float facing = abs(dot(CameraNormal(vUv, _ViewProjectInverse), toEye));
    float closeness = 1.0 - clamp(length(world - near) / _OutlineReach, 0.0, 1.0);
    float outline = (1.0 - smoothstep(0.15, 0.45, facing)) * closeness;

    vec3 seen = color.rgb * _VisorColor.rgb * scan * (1.0 - rim * _RimDarkening);
    return vec4(mix(seen, _OutlineColor.rgb, outline * _OutlineColor.a), color.a);
}
#endif
