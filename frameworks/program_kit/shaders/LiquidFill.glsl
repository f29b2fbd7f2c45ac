#pragma cull=off
// A liquid drawn up to the local height _Level; nothing at all while _Filled is 0.
uniform float _Level = 0.0;
uniform float _Filled = 1.0;

void surface(inout Surface s) {
    if (_Filled < 0.5 || s.localPosition.y > _Level) discard;
    // The inside, seen through the cut, passes for the surface.
    if (!gl_FrontFacing) s.color.rgb = mix(s.color.rgb, vec3(1.0), 0.35);
}
