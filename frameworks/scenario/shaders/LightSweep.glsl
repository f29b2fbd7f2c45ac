// A band of light that sweeps over the object along a direction ("ALS_DIRECTIONAL") or out from its middle
// ("ALS_SPHERICAL"), added to its own look. The scanner highlight sets the values.
uniform vec4 _LightSweepColor = vec4(1.0, 0.0, 0.0, 1.0);
uniform vec4 _LightSweepVector = vec4(1.0, 0.0, 0.0, 0.0);
uniform float _LightSweepAmp = 1.0;
uniform float _LightSweepExp = 3.0;
uniform float _LightSweepInterval = 20.0;
uniform float _LightSweepSpeed = 10.0;
uniform float ALS_DIRECTIONAL = 1.0;
uniform float ALS_SPHERICAL = 0.0;

void surface(inout Surface s) {
    vec3 direction = normalize(_LightSweepVector.xyz + vec3(1e-5));
    float along = ALS_SPHERICAL > 0.5 ? length(s.localPosition) : dot(s.localPosition, direction);
    float interval = max(_LightSweepInterval, 0.001);
    float phase = fract((along * 10.0 - vq_time * _LightSweepSpeed * 0.1 * interval) / interval);
    float band = pow(max(0.0, 1.0 - abs(phase * 2.0 - 1.0)), _LightSweepExp) * _LightSweepAmp;
    s.emission += _LightSweepColor.rgb * band;
}
