#pragma unlit
// The streets of the city on a sheet: the main roads spread out from the centre as _silde runs from 0 to 1.
uniform float _silde = 0.0;
uniform vec4 _Road = vec4(0.85, 0.6, 0.3, 1.0);

void surface(inout Surface s) {
    vec2 p = s.uv - vec2(0.5);
    float road = min(abs(p.y + 0.08), min(abs(p.x), abs(p.x - 0.2 * p.y - 0.25)));
    road = min(road, abs(p.y - 0.12));
    if (road > 0.012 || length(p) * 1.6 > _silde) discard;
    s.color = _Road;
}
