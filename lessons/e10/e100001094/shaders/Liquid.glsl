#pragma unlit cull=off
// A liquid in a shape one unit high, drawn up to the level _Height on its vessel's scale from _Empty to _Full.
uniform float _Height = 0.0;
uniform float _Empty = 0.0;
uniform float _Full = 1.0;
uniform vec4 _node_4285 = vec4(0.35, 0.65, 0.95, 1.0);

void surface(inout Surface s) {
    float filled = (_Height - _Empty) / (_Full - _Empty);
    if (filled <= 0.0 || s.localPosition.y + 0.5 > filled) discard;
    // The inside, seen through the cut, passes for the surface.
    vec3 color = _node_4285.rgb;
    s.color = vec4(gl_FrontFacing ? color * (1.0 - 0.4 * abs(s.localPosition.x)) : mix(color, vec3(1.0), 0.35), 1.0);
}
