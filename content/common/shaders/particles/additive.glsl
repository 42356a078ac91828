// Fire and sparks, which add their light to what is behind them.
#pragma property _Color [1, 1, 1, 1]
#pragma property _Queue 3000
#pragma property _SrcBlend 5
#pragma property _DstBlend 1
#pragma property _ZWrite 0
#pragma property _Cull 0

uniform vec4 _Color;

#ifdef FRAGMENT
vec4 Shade() {
    vec4 color = MainColor() * _Color;
    return vec4(color.rgb, color.a * (1.0 - FogShare()));
}
#endif
