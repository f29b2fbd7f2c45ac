// A 360 picture that code swaps through "_Tex", and brightens or darkens through "_Exposure".
#pragma unlit fog=off mipmaps=off
uniform sampler2D _Tex;
uniform float _Exposure = 1.0;

void surface(inout Surface s) {
    s.color = s.tint * texture(_Tex, s.uv);
    s.color.rgb *= _Exposure;
}
