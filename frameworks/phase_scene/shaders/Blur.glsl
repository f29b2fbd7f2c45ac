// Blurs its picture over "_Size" texels each way: 0 is sharp. For images as well as surfaces.
#pragma unlit blend=alpha cull=off fog=off
uniform float _Size = 0.0;

void surface(inout Surface s) {
    if (_Size <= 0.0) return;
    // What a rounded outline leaves of the picture here, which the blurred colour keeps: its corners stay cut away.
    // Where the picture itself is clear, its neighbours' colour spreads in as before.
    float picture = s.tint.a * mainTexture(s.uv).a;
    float shape = picture > 0.0 ? min(s.color.a / picture, 1.0) : 1.0;
    vec2 step = _Size / vec2(textureSize(_MainTex, 0)) / 2.0;
    vec4 sum = vec4(0.0);
    for (int x = -2; x <= 2; ++x) {
        for (int y = -2; y <= 2; ++y) sum += mainTexture(s.uv + vec2(float(x), float(y)) * step);
    }
    s.color = s.tint * sum / 25.0;
    s.color.a *= shape;
}
