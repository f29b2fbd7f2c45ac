// Passes 0 to 2 draw silhouettes (hidden and culled, hidden, plain), and 7 to 9 the same without clear pixels.
// 3 makes the mask, 4 and 5 blur down and up, and 6 adds the blur outside the mask.
#pragma unlit fog=off mipmaps=off
#pragma pass blend=off ztest=always cull=back
#pragma pass blend=off ztest=always cull=off
#pragma pass blend=off ztest=always cull=off
#pragma pass blend=off
#pragma pass blend=off
#pragma pass blend=off
#pragma pass blend=alpha
#pragma pass blend=off ztest=always cull=back
#pragma pass blend=off ztest=always cull=off
#pragma pass blend=off ztest=always cull=off
uniform vec4 _flatColor;
uniform sampler2D _alphaMap;
uniform vec4 _alphaMap_ST;
uniform float _Offset;
uniform sampler2D _MaskTex;
uniform sampler2D _SmallBlurryColorTex;
uniform float _Intensity;
uniform sampler2D _CameraDepthTexture;

vec4 blurred(vec2 uv, float ownWeight) {
    vec2 reach = (0.5 + _Offset) / vec2(textureSize(_MainTex, 0));
    vec4 corners = mainTexture(uv + reach) + mainTexture(uv - reach) + mainTexture(uv + vec2(reach.x, -reach.y)) +
                   mainTexture(uv + vec2(-reach.x, reach.y));
    return (mainTexture(uv) * ownWeight + corners) / (ownWeight + 4.0);
}

void surface(inout Surface s) {
    if (PASS == 3) {
        s.color = vec4(vec3(step(0.01, mainTexture(s.uv).a)), 1.0);
    } else if (PASS == 4 || PASS == 5) {
        s.color = blurred(s.uv, PASS == 4 ? 4.0 : 1.0);
    } else if (PASS == 6) {
        vec4 glow = texture(_SmallBlurryColorTex, s.uv);
        s.color = vec4(glow.rgb / max(glow.a, 0.004), min(glow.a * _Intensity, 1.0) * (1.0 - texture(_MaskTex, s.uv).r));
    } else {
        if (PASS >= 7 && texture(_alphaMap, s.uv * _alphaMap_ST.xy + _alphaMap_ST.zw).a < 0.5) discard;
        bool mayBeHidden = PASS != 2 && PASS != 9;
        if (mayBeHidden && eyeDepth(gl_FragCoord.z) > eyeDepth(texture(_CameraDepthTexture, s.screenUv).r) * 1.02) discard;
        s.color = _flatColor;
    }
}
