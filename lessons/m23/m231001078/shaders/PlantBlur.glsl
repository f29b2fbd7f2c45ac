// The plant as the eye sees it: blurred over "_Radius" texels each way, sharp at 0.
#pragma unlit blend=alpha cull=off fog=off
uniform float _Radius = 0.0;

void surface(inout Surface s) {
    if (_Radius <= 0.0) return;
    vec2 step = _Radius / vec2(textureSize(_MainTex, 0)) / 3.0;
    vec4 sum = vec4(0.0);
    for (int x = -3; x <= 3; ++x) {
        for (int y = -3; y <= 3; ++y) sum += mainTexture(s.uv + vec2(float(x), float(y)) * step);
    }
    s.color = s.tint * sum / 49.0;
}
