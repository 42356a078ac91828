// Fire and sparks, which add their light to what is behind them.
#pragma blended
#pragma property _Color [1, 1, 1, 1]
#pragma property _DstBlend 1

uniform vec4 _Color;

#ifdef FRAGMENT
vec4 Shade() {
    vec4 color = MainColor() * _Color;
    return vec4(color.rgb, color.a * (1.0 - FogShare()));
}
#endif
