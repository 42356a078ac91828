// Sprites, lines and trails: unlit, blended and seen from both sides.
#pragma property _Color [1, 1, 1, 1]
#pragma property _Queue 3000
#pragma property _SrcBlend 5
#pragma property _DstBlend 10
#pragma property _ZWrite 0
#pragma property _Cull 0

uniform vec4 _Color;

#ifdef FRAGMENT
vec4 Shade() {
    return Fogged(MainColor() * _Color);
}
#endif
