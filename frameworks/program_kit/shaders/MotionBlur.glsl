#pragma unlit blend=off ztest=always zwrite=off
// Smears the picture along the lines to its middle, the further out the more; _Intensity below 0 pulls inwards.
uniform float _Intensity = 0.0;

void surface(inout Surface s) {
    vec2 toMiddle = (vec2(0.5) - s.uv) * _Intensity * -0.25;
    vec4 sum = vec4(0.0);
    for (int i = 0; i < 8; ++i) sum += mainTexture(s.uv + toMiddle * (float(i) / 7.0));
    s.color = sum / 8.0;
}
