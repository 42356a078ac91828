// Blurs the finished picture along its edges, which turns their steps into slopes.

#ifdef FRAGMENT
uniform sampler2D uPicture;

vec3 ColorAt(vec2 pixelsAway) {
    return textureLod(uPicture, vUv + pixelsAway / uScreenSize, 0.0).rgb;
}

float BrightnessAt(vec2 pixelsAway) {
    return dot(ColorAt(pixelsAway), vec3(0.35, 0.5, 0.15));
}

vec4 Shade() {
    float rising = BrightnessAt(vec2(0.5, 0.5)) - BrightnessAt(vec2(-0.5, -0.5));
    float falling = BrightnessAt(vec2(0.5, -0.5)) - BrightnessAt(vec2(-0.5, 0.5));
    vec2 along = vec2(falling - rising, rising + falling);
    // The nearer an edge is to an axis, the longer its steps, and the further the blur reaches.
    float reach = 0.4 / (min(abs(along.x), abs(along.y)) + 0.3 * max(abs(along.x), abs(along.y)) + 0.03);
    return vec4((ColorAt(along * reach) + ColorAt(-along * reach)) * 0.5, 1.0);
}
#endif
