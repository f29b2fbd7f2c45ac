// The water in the gas-collecting bottle, which stands upside down in the trough: the gas gathers at the top and
// pushes the water line down. _Ani is the share of the bottle that holds gas, from its closed end.
#pragma blend=alpha cull=off
uniform float _Ani = 0.0;

void surface(inout Surface s) {
    float fromTop = 0.5 - s.localPosition.y;  // the cylinder spans -0.5 to 0.5
    float wave = 0.01 * sin(vq_time * 3.0 + s.localPosition.x * 20.0);
    if (fromTop < _Ani + wave) discard;
}
