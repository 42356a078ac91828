// Interface images in grey: the colour's brightness, as the eye weighs the three primaries, kept with its opacity.
#pragma blended
#pragma property _Color [1, 1, 1, 1]

uniform vec4 _Color;

#ifdef FRAGMENT
vec4 Shade() {
    vec4 color = MainColor() * _Color;
    float brightness = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    return vec4(vec3(brightness), color.a);
}
#endif
