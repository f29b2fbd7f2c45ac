// The lines of the constellations in the sky: hidden while _Thickness is 0, drawn at full strength from 3.
#pragma unlit blend=alpha queue=3000
uniform float _Thickness = 0.0;

void surface(inout Surface s) {
    s.color.a *= clamp(_Thickness / 3.0, 0.0, 1.0);
    if (s.color.a <= 0.0) discard;
}
