#pragma unlit blend=off cull=off ztest=always zwrite=off fog=off
uniform sampler2D _CameraDepthTexture;
uniform vec4 _WorldSpaceScannerPos = vec4(0.0);
uniform float _ScanDistance = 0.0;
uniform float _ScanWidth = 3.0;
uniform vec4 _WaveColor = vec4(0.2, 0.8, 1.0, 0.7);
uniform vec4 _Eye = vec4(0.0);
uniform vec4 _Forward = vec4(0.0);
uniform vec4 _ToRight = vec4(0.0);
uniform vec4 _ToTop = vec4(0.0);

void surface(inout Surface s) {
    vec2 side = s.uv * 2.0 - 1.0;
    vec3 ray = _Forward.xyz + side.x * _ToRight.xyz + side.y * _ToTop.xyz;
    vec3 world = _Eye.xyz + ray * eyeDepth(texture(_CameraDepthTexture, s.uv).r);
    float behind = _ScanDistance - distance(world, _WorldSpaceScannerPos.xyz);
    if (behind > 0.0 && behind < _ScanWidth) s.color.rgb += _WaveColor.rgb * _WaveColor.a * (1.0 - behind / _ScanWidth);
}
