// Limewater in a bottle. _WaveHeight raises its surface from below the bottom (-1); _WaterColor turns from a clear
// blue to grey as it clouds, and the greyer it is the more milky and opaque it looks.
#pragma blend=alpha cull=off
uniform float _WaveHeight = -1.0;
uniform float _WaveSpeed = 2.0;
uniform vec4 _WaterColor = vec4(0.0, 1.0, 1.0, 0.12);

void surface(inout Surface s) {
    float level = mix(-0.5, 0.2, clamp((_WaveHeight + 1.0) / 2.84, 0.0, 1.0));
    float wave = 0.02 * sin(vq_time * _WaveSpeed + s.localPosition.x * 12.0);
    if (_WaveHeight <= -1.0 || s.localPosition.y > level + wave) discard;
    vec3 c = _WaterColor.rgb;
    float milky = 1.0 - (max(c.r, max(c.g, c.b)) - min(c.r, min(c.g, c.b)));
    vec3 clear = vec3(0.75, 0.95, 1.0);
    vec3 cloud = vec3(0.93, 0.93, 0.9);
    s.color = vec4(mix(clear, cloud, milky), mix(0.3, 0.9, milky));
}
