// Text from a signed distance field: the texture's alpha is 0.5 on a glyph's edge and rises inward.
// _Dilate, _OutlineWidth and _Softness are distances in that same measure, so 0..0.5.
#pragma blended
#pragma property _Color [1, 1, 1, 1]
#pragma property _OutlineColor [0, 0, 0, 1]
#pragma property _OutlineWidth 0
#pragma property _Softness 0
#pragma property _Dilate 0

uniform vec4 _Color;
uniform vec4 _OutlineColor;
uniform float _OutlineWidth;
uniform float _Softness;
uniform float _Dilate;

#ifdef FRAGMENT
vec4 Shade() {
    float depth = texture(_MainTex, vUv).a - 0.5 + _Dilate;
    float ramp = max(length(vec2(dFdx(depth), dFdy(depth))), 0.001) + _Softness;
    vec4 face = vColor * _Color;
    float faceCover = clamp(depth / ramp + 0.5, 0.0, 1.0);
    float outlineCover = _OutlineWidth > 0.0 ? clamp((depth + _OutlineWidth) / ramp + 0.5, 0.0, 1.0) : 0.0;
    float cover = mix(outlineCover * _OutlineColor.a, 1.0, faceCover);
    return vec4(mix(_OutlineColor.rgb, face.rgb, faceCover / max(cover, 0.0001)), cover * face.a);
}
#endif
