#pragma unlit blend=alpha cull=off zwrite=off
uniform float _Outline = 0.0;
uniform vec4 _OutlineColor = vec4(1.0);
uniform float _OutlineSize = 1.0;

// Paints the rim: the solid pixels that have a clear one nearby.
void surface(inout Surface s) {
    vec2 reach = _OutlineSize / vec2(textureSize(_MainTex, 0));
    float nearby = min(min(mainTexture(s.uv + vec2(reach.x, 0.0)).a, mainTexture(s.uv - vec2(reach.x, 0.0)).a),
                       min(mainTexture(s.uv + vec2(0.0, reach.y)).a, mainTexture(s.uv - vec2(0.0, reach.y)).a));
    s.color.rgb = mix(s.color.rgb, _OutlineColor.rgb, _Outline * _OutlineColor.a * (1.0 - nearby));
}
