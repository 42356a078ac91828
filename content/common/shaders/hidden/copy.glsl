// The texture as it is, opacity included.

#ifdef FRAGMENT
vec4 Shade() {
    return texture(_MainTex, vUv);
}
#endif
