// Glass that glows as it warms: "_Therming" runs from 0.5 (cold) to 2.0 (hot).
#pragma blend=alpha
uniform float _Therming = 0.5;

void surface(inout Surface s) {
    float heat = clamp((_Therming - 0.5) / 1.5, 0.0, 1.0);
    s.color = vec4(mix(s.color.rgb, vec3(1.0, 0.42, 0.12), heat), mix(s.color.a, 0.95, heat));
    s.emission = vec3(1.0, 0.35, 0.08) * heat * 0.7;
}
