// A planet lit from the direction of its sun: the far side stays dark.
#pragma unlit
uniform vec4 _SunDirection = vec4(0.0);

void surface(inout Surface s) {
    vec3 toSun = _SunDirection.xyz;
    float light = length(toSun) < 0.001 ? 1.0 : max(dot(normalize(s.normal), normalize(toSun)), 0.0);
    s.color.rgb *= 0.12 + 0.88 * light;
}
