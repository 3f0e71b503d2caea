// Mixes a sprite towards white.
uniform float _Amount;

vec4 Shade() {
    vec4 texel = texture(_MainTex, uv) * color;
    return vec4(mix(texel.rgb, vec3(texel.a), _Amount), texel.a);
}
