#pragma blend=alpha
// A water surface: its picture and a detail picture scroll apart, and their mix shimmers.
uniform sampler2D _DetailAlbedoMap;
uniform vec4 _DetailAlbedoMap_ST = vec4(1.0, 1.0, 0.0, 0.0);

void surface(inout Surface s) {
    vec4 detail = texture(_DetailAlbedoMap, s.uv * _DetailAlbedoMap_ST.xy + _DetailAlbedoMap_ST.zw);
    s.color.rgb = mix(s.color.rgb, s.tint.rgb * detail.rgb, 0.45);
    s.smoothness = 0.85;
}
