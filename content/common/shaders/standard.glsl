// Lit by the sun and the sky, with shadows, a highlight, a glow of its own and fog.
#pragma property _Color [1, 1, 1, 1]
#pragma property _EmissionColor [0, 0, 0, 1]
#pragma property _Glossiness 0.2
#pragma property _Cutoff 0.5

uniform vec4 _Color;
uniform vec4 _EmissionColor;
uniform float _Glossiness;
uniform float _Cutoff;

#ifdef FRAGMENT
vec4 Shade() {
    vec4 surface = MainColor() * _Color;
#ifdef _ALPHATEST_ON
    if (surface.a < _Cutoff) discard;
#endif
#ifdef _ALPHAPREMULTIPLY_ON
    surface.rgb *= surface.a;
    float cover = surface.a;
#else
    float cover = 1.0;
#endif
    vec3 color = Lit(surface.rgb, normalize(vNormal), _Glossiness) + _EmissionColor.rgb;
    return vec4(mix(color, uFogColor.rgb * cover, FogShare()), surface.a);
}
#endif
