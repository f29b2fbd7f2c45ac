// A light bar: its colour, lit from within by "_BrightDark" (0 dark, 1 at its brightest), which breathes while set.
#pragma unlit
uniform float _BrightDark = 0.0;

void surface(inout Surface s) {
    float breath = 0.75 + 0.25 * sin(vq_time * 4.0);
    s.color.rgb = s.color.rgb * (0.35 + 0.65 * min(_BrightDark * 2.0, 1.0) * breath);
    s.emission = s.color.rgb * _BrightDark;
}
