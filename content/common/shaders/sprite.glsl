// Sprites, lines, trails and smoke: unlit, blended and seen from both sides.
#pragma blended
#pragma property _Color [1, 1, 1, 1]

uniform vec4 _Color;

#ifdef FRAGMENT
vec4 Shade() {
    return Fogged(MainColor() * _Color);
}
#endif
