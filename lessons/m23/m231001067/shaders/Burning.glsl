// Chars a surface as `_Ani` runs from 0 to 0.5: towards `_Burnt`, with a glowing rim that `_Fire_Sil` brings up.
uniform float _Ani = 0.0;
uniform float _Fire_Sil = 0.0;
uniform float _Fire_sil2 = 0.0;
uniform vec4 _Burnt = vec4(0.08, 0.06, 0.05, 1.0);

void surface(inout Surface s) {
    float burnt = clamp(_Ani * 2.0, 0.0, 1.0);
    s.color.rgb = mix(s.color.rgb, _Burnt.rgb, burnt);
    float rim = smoothstep(0.35, 0.5, abs(s.uv.x - 0.5)) * clamp(_Fire_Sil + _Fire_sil2, 0.0, 1.0);
    s.color.rgb += vec3(0.9, 0.3, 0.05) * rim * burnt;
}
