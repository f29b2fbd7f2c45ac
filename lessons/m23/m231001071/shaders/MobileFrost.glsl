// Frost on the camera's picture, growing in from the edges. "_Vignette" (-1 to 1) is how far it reaches: -1 shows
// none. "_Transparency" is how much of the picture still shows through it: the colder, the lower. "_BumpTex" bends
// the picture behind the frost.
#pragma unlit
uniform sampler2D _FrostTex;
uniform sampler2D _BumpTex;
uniform float _Transparency = 0.0;
uniform float _Vignette = -1.0;

void surface(inout Surface s) {
    vec4 picture = mainTexture(s.uv);
    float reach = (_Vignette + 1.0) * 0.5;
    if (reach <= 0.0) {
        s.color = picture;
        return;
    }
    float edge = length(s.uv - vec2(0.5)) * 1.41;
    float cover = smoothstep(1.05 - reach * 0.8, 1.2 - reach * 0.3, edge);
    vec2 bend = (texture(_BumpTex, s.uv * 2.0).rg * 2.0 - 1.0) * 0.015 * cover;
    picture = mainTexture(s.uv + bend);
    vec4 frost = texture(_FrostTex, s.uv * 1.5);
    float opacity = clamp(0.8 - _Transparency, 0.0, 0.7) * cover;
    s.color = vec4(mix(picture.rgb, mix(vec3(0.86, 0.94, 1.0), frost.rgb, frost.a), opacity), picture.a);
}
