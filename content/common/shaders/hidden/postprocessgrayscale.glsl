// The picture with its colours drained: at saturation 0 all grey, at 1 as it was.
#pragma property _Saturation 0

uniform float _Saturation;

#ifdef FRAGMENT
vec4 Shade() {
    vec4 color = texture(_MainTex, vUv);
    float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    return vec4(mix(vec3(grey), color.rgb, _Saturation), color.a);
}
#endif
