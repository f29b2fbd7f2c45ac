// The glow around the sun: x of _ColorAParams is its strength, y sharpens its edge.
#pragma unlit blend=add zwrite=off queue=3000 cull=off
uniform vec4 _ColorAParams = vec4(1.0, 1.0, 0.0, 0.0);

void surface(inout Surface s) {
    float r = clamp(length(s.uv - vec2(0.5)) * 2.0, 0.0, 1.0);
    float glow = _ColorAParams.x * pow(1.0 - r, max(_ColorAParams.y, 0.01));
    s.color = vec4(s.color.rgb * glow, glow);
}
