// The paint so far with one brush stamp laid over it in the paint colour. The stamp is centred on _PaintUV.xy and
// is _BrushScaleX by _BrushScaleY, times _BrushScale, in texture coordinates. _PaintUV.z and .w wrap it over the
// edges; _RepeatX and _RepeatY run it across the whole width or height. The brush's opacity shapes the stamp.
#pragma property _BrushScaleX 0.1
#pragma property _BrushScaleY 0.1
#pragma property _BrushScale 1
#pragma property _PaintColor [1, 0, 0, 1]

uniform sampler2D _Brush;
uniform float _BrushScaleX;
uniform float _BrushScaleY;
uniform float _BrushScale;
uniform vec4 _PaintUV;
uniform float _RepeatX;
uniform float _RepeatY;
uniform vec4 _PaintColor;

#ifdef FRAGMENT
float Across(float offset, float wraps, float repeats) {
    if (repeats > 0.5) return 0.0;
    return wraps > 0.5 ? offset - floor(offset + 0.5) : offset;
}

vec4 Shade() {
    vec4 paint = texture(_MainTex, vUv);
    vec2 offset = vec2(Across(vUv.x - _PaintUV.x, _PaintUV.z, _RepeatX), Across(vUv.y - _PaintUV.y, _PaintUV.w, _RepeatY));
    vec2 size = max(vec2(_BrushScaleX, _BrushScaleY) * _BrushScale, vec2(1e-6));
    vec2 onBrush = offset / size + 0.5;
    if (any(lessThan(onBrush, vec2(0.0))) || any(greaterThan(onBrush, vec2(1.0)))) return paint;
    float cover = textureLod(_Brush, onBrush, 0.0).a * _PaintColor.a;
    return vec4(mix(paint.rgb, _PaintColor.rgb, cover), mix(paint.a, 1.0, cover));
}
#endif
