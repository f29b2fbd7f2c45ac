// A celadon body on a unit sphere, inlaid in two bands. Each channel grows from the left to the right of the vessel:
// _01Ani carves the cranes in rings of the upper band, _02Ani fills them with white clay, _03Ani scrapes the clay that spilled
// round them; _04Ani to _06Ani do the same with the clouds of the lower band and red clay.
uniform float _01Ani = 0.0;
uniform float _02Ani = 0.0;
uniform float _03Ani = 0.0;
uniform float _04Ani = 0.0;
uniform float _05Ani = 0.0;
uniform float _06Ani = 0.0;
uniform vec4 _White = vec4(0.96, 0.95, 0.9, 1.0);
uniform vec4 _Red = vec4(0.45, 0.16, 0.1, 1.0);

// 0 on the mark's middle, 1 at its edge and beyond.
// The upper band: a ring round each crane, whose wings spread in two arcs from its body.
float cranes(vec3 p) {
    float around = atan(p.z, p.x) * 12.0 / 6.2831853;
    vec2 cell = vec2(fract(around) - 0.5, (p.y - 0.2) * 4.0);
    float ring = abs(length(cell) - 0.3) / 0.05;
    float x = abs(cell.x);
    float wing = x < 0.2 ? abs(cell.y - 0.09 * sin(3.14159265 * x / 0.2) + 0.03) / 0.04 : 9.0;
    float body = length(vec2(cell.x, (cell.y + 0.04) * 1.5)) / 0.06;
    return min(ring, min(wing, body));
}

// The lower band: a row of clouds, each three round puffs side by side, the middle one higher.
float clouds(vec3 p) {
    float around = atan(p.z, p.x) * 9.0 / 6.2831853;
    vec2 cell = vec2(fract(around) - 0.5, (p.y + 0.15) * 4.0);
    float edge = min(min(length(cell - vec2(-0.17, 0.0)) - 0.12, length(cell - vec2(0.17, 0.0)) - 0.12),
                     length(cell - vec2(0.0, 0.07)) - 0.15);
    return abs(edge) / 0.04;
}

vec3 inlay(vec3 color, float mark, float carve, float fill, float scrape, float along, vec3 clay) {
    if (along < carve && mark < 1.0) color *= 0.45;                    // the groove
    if (along < fill && mark < 1.8 && along >= scrape) color = mix(color, clay, 0.85);  // clay over it and round it
    if (along < fill && mark < 1.0) color = clay;                      // the groove filled
    return color;
}

void surface(inout Surface s) {
    vec3 p = s.localPosition;
    float along = p.x + 0.5;
    vec3 color = s.color.rgb;
    color = inlay(color, cranes(p), _01Ani, _02Ani, _03Ani, along, _White.rgb);
    color = inlay(color, clouds(p), _04Ani, _05Ani, _06Ani, along, _Red.rgb);
    s.color = vec4(color, 1.0);
}
