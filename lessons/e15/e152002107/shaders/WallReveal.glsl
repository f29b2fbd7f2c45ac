// The city wall, a ring about its centre: it rises around the city from the west gate as _pan runs from -1 to 1.
uniform float _pan = -1.0;

void surface(inout Surface s) {
    float around = atan(s.localPosition.z, -s.localPosition.x) / 3.14159265;
    if (around > _pan) discard;
}
