// Images of the interface: blended, and untouched by light and fog.
#pragma blended
#pragma property _Color [1, 1, 1, 1]

uniform vec4 _Color;

#ifdef FRAGMENT
vec4 Shade() {
    return MainColor() * _Color;
}
#endif
