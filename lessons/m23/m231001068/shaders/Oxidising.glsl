// A metal that turns into its oxide as `_Ani` runs from 0 to 1: from its own colour to `_Oxide`.
uniform float _Ani = 0.0;
uniform vec4 _Oxide = vec4(0.1, 0.1, 0.1, 1.0);

void surface(inout Surface s) {
    s.color.rgb = mix(s.color.rgb, _Oxide.rgb, clamp(_Ani, 0.0, 1.0));
}
