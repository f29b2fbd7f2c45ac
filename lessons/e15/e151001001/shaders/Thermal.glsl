// A thermal-camera look in two passes: the first blurs the picture a little with some grain, the second maps its
// brightness to the colours of a thermal image, hotter the brighter.
#pragma unlit ztest=always zwrite=off
#pragma pass
uniform vec4 _Rnd = vec4(0.0);
uniform vec4 _Dimensions = vec4(0.5, 0.5, 0.0, 0.0);
uniform float _HotLight = 0.3;
uniform float _BlurAmount = 0.5;

void surface(inout Surface s) {
    if (PASS == 0) {
        vec2 step = _BlurAmount * 0.004 * (_Dimensions.xy + 0.5);
        vec4 sum = mainTexture(s.uv) * 0.4;
        sum += mainTexture(s.uv + vec2(step.x, 0.0)) * 0.15 + mainTexture(s.uv - vec2(step.x, 0.0)) * 0.15;
        sum += mainTexture(s.uv + vec2(0.0, step.y)) * 0.15 + mainTexture(s.uv - vec2(0.0, step.y)) * 0.15;
        float grain = fract(sin(dot(s.uv + _Rnd.xy, vec2(12.9898, 78.233))) * 43758.5453) * 0.04;
        s.color = vec4(sum.rgb + grain, 1.0);
    } else {
        vec3 c = mainTexture(s.uv).rgb;
        float heat = clamp(dot(c, vec3(0.5, 0.35, 0.15)) + _HotLight - 0.3, 0.0, 1.0);
        vec3 cold = vec3(0.05, 0.05, 0.45), mid = vec3(0.85, 0.1, 0.55), hot = vec3(1.0, 0.95, 0.2);
        s.color = vec4(heat < 0.5 ? mix(cold, mid, heat * 2.0) : mix(mid, hot, heat * 2.0 - 1.0), 1.0);
    }
}
