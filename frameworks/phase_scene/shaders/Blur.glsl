// Blurs its picture over "_Size" texels each way: 0 is sharp. For images as well as surfaces.
#pragma unlit blend=alpha cull=off fog=off
uniform float _Size = 0.0;

void surface(inout Surface s) {
    if (_Size <= 0.0) return;
    vec2 step = _Size / vec2(textureSize(_MainTex, 0)) / 2.0;
    vec4 sum = vec4(0.0);
    for (int x = -2; x <= 2; ++x) {
        for (int y = -2; y <= 2; ++y) sum += mainTexture(s.uv + vec2(float(x), float(y)) * step);
    }
    s.color = s.tint * sum / 25.0;
}
