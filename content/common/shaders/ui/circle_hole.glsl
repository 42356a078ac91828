// A veil over an overlay canvas with a round hole in it. "_Center" and "_Slider" (the hole's radius) are in canvas
// units; "_CanvasPlace" holds the screen position of the canvas's origin and its pixels per unit.
#pragma blended
#pragma property _Color [0, 0, 0, 0.7]
#pragma property _Center [0, 0, 0, 0]
#pragma property _Slider 0
#pragma property _CanvasPlace [0, 0, 1, 0]

uniform vec4 _Color;
uniform vec4 _Center;
uniform float _Slider;
uniform vec4 _CanvasPlace;

#ifdef FRAGMENT
vec4 Shade() {
    vec2 onCanvas = (vPosition.xy - _CanvasPlace.xy) / max(_CanvasPlace.z, 1e-6);
    float pixel = 1.0 / max(_CanvasPlace.z, 1e-6);
    float outside = smoothstep(_Slider - pixel, _Slider + pixel, distance(onCanvas, _Center.xy));
    vec4 color = MainColor() * _Color;
    return vec4(color.rgb, color.a * outside);
}
#endif
