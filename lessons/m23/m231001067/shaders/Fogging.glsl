// Glass that fogs as `_Metallic` rises from 0 to 0.1: whiter and less clear.
uniform float _Metallic = 0.0;

void surface(inout Surface s) {
    float fog = clamp(_Metallic * 10.0, 0.0, 1.0);
    s.color.rgb = mix(s.color.rgb, vec3(0.93, 0.95, 0.97), fog * 0.8);
    s.color.a = mix(s.color.a, 0.85, fog);
}
