#pragma unlit blend=alpha zwrite=off queue=3000

uniform float _amount = 0.0;

// Rings that spread from the middle; `_amount` 0 shows nothing.
void surface(inout Surface s) {
    float d = length(s.uv - vec2(0.5));
    float ring = 0.5 + 0.5 * sin(d * 70.0 - vq_time * 5.0);
    s.color = vec4(1.0, 1.0, 1.0, ring * smoothstep(0.5, 0.15, d) * clamp(_amount, 0.0, 1.0) * 0.7);
}
