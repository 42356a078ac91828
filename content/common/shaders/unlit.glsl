// Its own colours, whatever the light. Fog still covers it.
#pragma property _Color [1, 1, 1, 1]
#pragma property _Cutoff 0.5

uniform vec4 _Color;
uniform float _Cutoff;

#ifdef FRAGMENT
vec4 Shade() {
    vec4 color = Fogged(MainColor() * _Color);
#ifdef _ALPHATEST_ON
    if (color.a < _Cutoff) discard;
#endif
#ifdef _ALPHAPREMULTIPLY_ON
    color.rgb *= color.a;
#endif
    return color;
}
#endif
