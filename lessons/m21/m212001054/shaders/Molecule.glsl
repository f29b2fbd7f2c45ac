// A molecule whose upper part, above the local height _TopYPos, takes the tint, and whose glow grows with _Rate.
uniform float _Rate = 0.0;
uniform float _TopYPos = 0.5;
uniform vec4 _BottomColor = vec4(0.85, 0.9, 1.0, 1.0);

void surface(inout Surface s) {
    float top = smoothstep(_TopYPos - 0.1, _TopYPos + 0.1, s.localPosition.y + 0.5);
    s.color.rgb = mix(_BottomColor.rgb * s.color.a, s.color.rgb, top);
    s.emission = s.color.rgb * 0.6 * clamp(_Rate, 0.0, 1.0);
}
