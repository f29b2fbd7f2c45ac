// Draws what is below a height in the world, with a glowing rim there.
#pragma cull=off
uniform float _Height = 1000.0;
uniform vec4 _RimColor = vec4(0.3, 0.9, 1.0, 1.0);

void surface(inout Surface s) {
    if (s.position.y > _Height) discard;
    s.emission += _RimColor.rgb * smoothstep(_Height - 0.08, _Height, s.position.y);
}
