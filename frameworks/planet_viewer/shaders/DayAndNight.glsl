// Lets the lights of cities glow on the side that the revealing light looks at.
uniform vec4 _LightPos;
uniform vec4 _LightDir;

void surface(inout Surface s) {
    float night = smoothstep(0.0, 0.4, dot(s.normal, -_LightDir.xyz)) * step(0.0, dot(s.position - _LightPos.xyz, _LightDir.xyz));
    float city = step(0.93, fract(sin(dot(floor(s.uv * vec2(240.0, 120.0)), vec2(12.9898, 78.233))) * 43758.5453));
    float land = step(s.color.b, s.color.g);
    s.emission += vec3(1.0, 0.8, 0.4) * night * city * land;
}
