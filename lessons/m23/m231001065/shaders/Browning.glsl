// Cooks a surface: from its own colour to `_Cooked` as `_Ani` runs from 0 to 1, with a darker crust at the edges.
uniform float _Ani = 0.0;
uniform vec4 _Cooked = vec4(0.45, 0.24, 0.1, 1.0);

void surface(inout Surface s) {
    float cooked = clamp(_Ani, 0.0, 1.0);
    float crust = 1.0 - 0.25 * cooked * smoothstep(0.3, 0.5, abs(s.uv.x - 0.5));
    s.color.rgb = mix(s.color.rgb, _Cooked.rgb, cooked) * crust;
}
