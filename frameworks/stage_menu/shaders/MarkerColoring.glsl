// Paints a model with the part of the camera picture that lay on a printed marker: the model's UV square stands for
// the marker's quad, whose world corners are _Uvpoint1 (top left), _Uvpoint2 (bottom left), _Uvpoint3 (top right) and
// _Uvpoint4 (bottom right), seen through _ColoringViewProj, in the part _PictureRect of the picture that filled the view.
#pragma unlit cull=off
uniform vec4 _Uvpoint1 = vec4(-0.5, 0.5, 0.0, 1.0);
uniform vec4 _Uvpoint2 = vec4(-0.5, -0.5, 0.0, 1.0);
uniform vec4 _Uvpoint3 = vec4(0.5, 0.5, 0.0, 1.0);
uniform vec4 _Uvpoint4 = vec4(0.5, -0.5, 0.0, 1.0);
uniform mat4 _ColoringViewProj;
uniform vec4 _PictureRect = vec4(0.0, 0.0, 1.0, 1.0);

void surface(inout Surface s) {
    vec3 bottom = mix(_Uvpoint2.xyz, _Uvpoint4.xyz, s.uv.x);
    vec3 top = mix(_Uvpoint1.xyz, _Uvpoint3.xyz, s.uv.x);
    vec4 clip = _ColoringViewProj * vec4(mix(bottom, top, s.uv.y), 1.0);
    vec2 view = clip.xy / clip.w * 0.5 + 0.5;
    s.color = s.tint * mainTexture(_PictureRect.xy + view * _PictureRect.zw);
}
