// A celadon body on a unit sphere, inlaid in two bands. Each channel grows from the left to the right of the vessel:
// _01Ani carves the cranes of the upper band, _02Ani fills them with white clay, _03Ani scrapes the clay that spilled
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
float cranes(vec3 p) {
    float around = atan(p.z, p.x) * 12.0 / 6.2831853;
    vec2 cell = vec2(fract(around) - 0.5, (p.y - 0.2) * 4.0);
    return abs(length(cell) - 0.22) / 0.09;  // a ring
}

float clouds(vec3 p) {
    float around = atan(p.z, p.x);
    return abs(p.y + 0.15 - 0.04 * sin(around * 10.0)) / 0.035;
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
