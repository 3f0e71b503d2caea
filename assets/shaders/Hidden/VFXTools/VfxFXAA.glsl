// Fast approximate antialiasing: finds the direction of an edge from the brightness around a pixel, and blurs along it.

const float FaintestEdge = 1.0 / 16.0;
const float LongestSpan = 8.0; // Pixels.

float Luma(vec4 texel) {
    return dot(texel.rgb, vec3(0.299, 0.587, 0.114));
}

vec4 Read(vec2 pixels) {
    return textureLod(_MainTex, uv + pixels / _MainTexSize, 0.0);
}

vec4 Shade() {
    vec4 centre = Read(vec2(0.0));
    // Lower left, lower right, upper left and upper right; each is the mean of four pixels.
    vec4 corners = vec4(Luma(Read(vec2(-0.5, -0.5))), Luma(Read(vec2(0.5, -0.5))), Luma(Read(vec2(-0.5, 0.5))),
                        Luma(Read(vec2(0.5, 0.5))));
    float darkest = min(Luma(centre), min(min(corners.x, corners.y), min(corners.z, corners.w)));
    float brightest = max(Luma(centre), max(max(corners.x, corners.y), max(corners.z, corners.w)));
    if (brightest - darkest < max(FaintestEdge, brightest / 8.0)) {
        return centre;
    }

    vec2 along = vec2(dot(corners, vec4(-1.0, -1.0, 1.0, 1.0)), dot(corners, vec4(1.0, -1.0, 1.0, -1.0)));
    float damping = max(dot(corners, vec4(1.0 / 32.0)), 1.0 / 128.0);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + damping), -LongestSpan, LongestSpan);

    vec4 near = (Read(-along / 6.0) + Read(along / 6.0)) / 2.0;
    vec4 far = near / 2.0 + (Read(-along / 2.0) + Read(along / 2.0)) / 4.0;
    // The longer blur has run off the edge if it leaves the range of brightness around the pixel.
    return Luma(far) < darkest || Luma(far) > brightest ? near : far;
}
