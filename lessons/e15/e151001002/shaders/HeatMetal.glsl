// Metal that glows where it is hot: the vertex alpha is 1 when cold and falls to 0.2 at the hottest.
uniform vec4 _HotColor = vec4(1.0, 0.22, 0.05, 1.0);

void surface(inout Surface s) {
    float heat = clamp((1.0 - s.tint.a) / 0.8, 0.0, 1.0);
    s.color = vec4(mix(s.color.rgb, _HotColor.rgb, heat), 1.0);
    s.emission = _HotColor.rgb * heat * 0.5;
}
