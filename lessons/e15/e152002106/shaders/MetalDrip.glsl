#pragma unlit
// Molten metal that runs down a unit cylinder from its top: none at _Drip_Ani -1, all of it at 1.
uniform float _Drip_Ani = -1.0;

void surface(inout Surface s) {
    float fromTop = 0.5 - s.localPosition.y;
    if (fromTop > (_Drip_Ani + 1.0) * 0.5) discard;
    float glow = 0.8 + 0.2 * sin(s.localPosition.y * 30.0);
    s.color = vec4(vec3(1.0, 0.55, 0.12) * glow, 1.0);
}
