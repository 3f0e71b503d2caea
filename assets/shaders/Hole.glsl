// Clears a circle in an image that covers the screen. At a radius of 1 the circle reaches the farthest corner.

uniform vec4 _Center; // A viewport point.
uniform float _Radius;
uniform float _SmoothRadiusCoeff;
uniform float _BaseAlpha;

vec4 Shade() {
    vec2 centre = _Center.xy * _ScreenSize;
    float radius = _Radius * length(max(centre, _ScreenSize - centre));
    float edge = max(radius * _SmoothRadiusCoeff, 1.0);
    float cover = smoothstep(radius - edge, radius, distance(gl_FragCoord.xy, centre));
    return texture(_MainTex, uv) * color * _BaseAlpha * cover;
}
