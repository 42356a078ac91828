// A gradient behind everything. It follows what is opaque, so that only the pixels left over are shaded.
#pragma property _Queue 2500
#pragma property _ZWrite 0
#pragma property _Cull 0
#define INFINITELY_FAR

uniform vec4 _Top;
uniform vec4 _Horizon;
uniform vec4 _Bottom;

#ifdef FRAGMENT
vec4 Shade() {
    float height = normalize(vPosition - uCameraPosition.xyz).y;
    float nearness = 1.0 - min(abs(height) * 1.6, 1.0);
    return vec4(mix(height > 0.0 ? _Top.rgb : _Bottom.rgb, _Horizon.rgb, nearness * nearness), 1.0);
}
#endif
