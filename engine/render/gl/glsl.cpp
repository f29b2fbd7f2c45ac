/*
 * Holds the GLSL text that shaders are assembled from, and the sources of the built-in ones. The
 * vertex stage fills a `Vertex`, lets the shader's `vertex` change it, and projects it. The
 * fragment stage fills a `Surface` from tint and texture, lets the shader's `surface` change it,
 * and then lights and fogs it. Defines such as `LIT`, `ROUNDED` or `INSTANCED` choose the parts
 * that are compiled, so both stages of a program need the same ones: they decide which values pass
 * between the stages.
 */
#include "engine/render/gl/glsl.h"

namespace vq::gl {

// Stands in both stages. A fragment stage has no default precision for floats, and a uniform used
// in both stages must have the same precision in each, so it is set here for both. With
// `INSTANCED`, the place and tint of a copy are vertex attributes, so the three uniforms they
// replace are left out; declaring them as well would clash with `vertexHead`.
const std::string_view Glsl::common = R"glsl(
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp sampler2DShadow;

#ifndef INSTANCED
uniform mat4 vq_toWorld;
uniform mat3 vq_normalToWorld;
uniform vec4 vq_color;
#endif
uniform mat4 vq_worldToClip;
uniform mat4 vq_worldToShadow;
uniform vec3 vq_camera;
uniform vec4 vq_viewport;  // x, y, width, height in pixels
uniform vec3 vq_clip;      // near, far, 1 if orthographic
uniform float vq_time;
uniform vec4 vq_tiling;
uniform vec3 vq_shadow;    // strength, one texel in the map, one texel in the world
)glsl";

// A matrix takes one location for each column: `vq_toWorld` fills 7 to 10 and `vq_normalToWorld`
// 11 to 13, which leaves 14 for the tint. The instance columns in `MeshBuffers::drawInstances`
// follow the same order. `screenDirection` tells which way a local direction points on the screen.
// It is the slope of clip.xy / clip.w, without the division by w squared, which changes the length
// but not the direction. The viewport's size turns it into pixels, so that a wide picture does not
// skew it. A direction straight at the eye gives zero, not a division by zero.
const std::string_view Glsl::vertexHead = R"glsl(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;
layout(location = 4) in vec3 aExtra;
layout(location = 5) in vec4 aShape;
layout(location = 6) in vec4 aBorderColor;
#ifdef INSTANCED
// Each copy's place and tint.
layout(location = 7) in mat4 vq_toWorld;
layout(location = 11) in mat3 vq_normalToWorld;
layout(location = 14) in vec4 aTint;
flat out vec4 vTint;
#endif

out vec3 vPosition, vLocalPosition, vNormal, vShadow;
out vec2 vUv;
#ifndef WHITE_VERTICES
out vec4 vColor;
#endif
#ifdef ROUNDED
out vec2 vOffset;
flat out vec2 vHalfSize;
flat out vec3 vOutline;
flat out vec4 vBorderColor;
#endif

struct Vertex {
    vec3 position, normal, extra;
    vec2 uv;
    vec4 color;
    vec2 screenOffset;
};

vec2 screenDirection(vec3 localDirection) {
    vec4 clip = vq_worldToClip * (vq_toWorld * vec4(aPosition, 1.0));
    vec4 change = vq_worldToClip * vec4(vq_normalToWorld * localDirection, 0.0);
    vec2 pixels = (change.xy * clip.w - clip.xy * change.w) * vq_viewport.zw;
    return pixels / max(length(pixels), 1e-20);
}
)glsl";

// `vertex` runs before the projection, so what it moves is also lit and shadowed there.
// `screenOffset` is in pixels: clip space is 2 wide across the viewport, and the factor w undoes
// the later perspective division. With 4 pixels, a width of 800 and w = 5, x grows by 4 * 2 / 800
// * 5 = 0.05, which the division makes 0.01, or 4 pixels again. The shadow is looked up two shadow
// texels out along the normal, which keeps a surface from shading itself. It is not divided by w,
// so `vq_worldToShadow` must leave w at 1.
const std::string_view Glsl::vertexMain = R"glsl(
void main() {
    Vertex v = Vertex(aPosition, aNormal, aExtra, aUv, aColor, vec2(0.0));
#ifdef HAS_VERTEX
    vertex(v);
#endif
    vec4 world = vq_toWorld * vec4(v.position, 1.0);
    gl_Position = vq_worldToClip * world;
#ifdef HAS_VERTEX
    gl_Position.xy += v.screenOffset * 2.0 / vq_viewport.zw * gl_Position.w;
#endif
    vPosition = world.xyz;
    vLocalPosition = v.position;
    vNormal = normalize(vq_normalToWorld * v.normal);
    vUv = v.uv * vq_tiling.xy + vq_tiling.zw;
#ifndef WHITE_VERTICES
    vColor = v.color;
#endif
#ifdef INSTANCED
    vTint = aTint;
#endif
#ifdef SHADOWED
    vShadow = (vq_worldToShadow * vec4(world.xyz + vNormal * vq_shadow.z * 2.0, 1.0)).xyz;
#endif
#ifdef ROUNDED
    vOffset = aShape.xy;
    vHalfSize = aShape.zw;
    vOutline = aExtra;
    vBorderColor = aBorderColor;
#endif
}
)glsl";

// `VQ_YUV_TO_RGB` must be defined wherever `YUV` is. For `DISTANCE`, the ramp is the texels per
// pixel over 12, plus the softness: at 1.2 texels, edge 0.5 and no softness it is 0.1, so field
// 0.45 is clear, 0.5 half covered and 0.55 full. Its cap of twice the edge keeps field 0 wholly
// clear however small the text is drawn. `eyeDepth` turns stored depth into distance: with near 1
// and far 100, a stored 0.5 is 100 / (100 - 49.5), about 1.98, but 50.5 if orthographic.
// `vq_lamps` has room for eight lamps of three vectors.
const std::string_view Glsl::fragmentHead = R"glsl(
in vec3 vPosition, vLocalPosition, vNormal, vShadow;
in vec2 vUv;
#ifdef WHITE_VERTICES
#define vColor vec4(1.0)
#else
in vec4 vColor;
#endif
#ifdef ROUNDED
in vec2 vOffset;
flat in vec2 vHalfSize;
flat in vec3 vOutline;
flat in vec4 vBorderColor;
#endif
out vec4 vq_result;
#ifdef INSTANCED
flat in vec4 vTint;
#define vq_color vTint
#endif

uniform sampler2D _MainTex, vq_chroma;
uniform sampler2DShadow vq_shadowMap;
#ifdef YUV
const mat4 vq_yuvToRgb = VQ_YUV_TO_RGB;
#endif
uniform vec3 vq_emission;
uniform vec4 vq_finish;  // metallic, smoothness, cut-off, least alpha
uniform vec2 vq_field;   // a distance field's edge and softness
uniform vec3 vq_ambient, vq_toSun, vq_sunColor;
uniform int vq_lampCount;
uniform vec4 vq_lamps[24];  // for each: position and 1/range; colour and cone scale; direction and cone offset
uniform vec3 vq_fogColor;
uniform vec3 vq_fog;  // start, 1/length, density

struct Surface {
    vec4 color, tint;
    vec3 emission, normal, position, localPosition, toCamera;
    vec2 uv, screenUv;
    float metallic, smoothness;
};

vec4 mainTexture(vec2 uv) {
#if defined(YUV)
    uv.y = 1.0 - uv.y;
    vec4 yuv = vec4(texture(_MainTex, uv).r, texture(vq_chroma, uv).rg, 1.0);
    return vec4(clamp((vq_yuvToRgb * yuv).rgb, 0.0, 1.0), 1.0);
#elif defined(COVERAGE)
    return vec4(1.0, 1.0, 1.0, texture(_MainTex, uv).r);
#elif defined(DISTANCE)
    float field = texture(_MainTex, uv).r;
    // From the scale, not from the field's slope: that is zero along a thin stroke, which would then break up.
    vec2 texel = uv * vec2(textureSize(_MainTex, 0)), across = dFdx(texel), up = dFdy(texel);
    float ramp = sqrt(max(0.5 * (dot(across, across) + dot(up, up)), 1e-8)) / 12.0;
    ramp = min(ramp + vq_field.y, 2.0 * vq_field.x);
    return vec4(1.0, 1.0, 1.0, clamp((field - vq_field.x) / ramp + 0.5, 0.0, 1.0));
#elif defined(TEXTURED)
    return texture(_MainTex, uv);
#else
    return vec4(1.0);
#endif
}

float eyeDepth(float stored) {
    if (vq_clip.z > 0.5) return mix(vq_clip.x, vq_clip.y, stored);
    return vq_clip.x * vq_clip.y / (vq_clip.y - stored * (vq_clip.y - vq_clip.x));
}
)glsl";

// The order matters: corners are cut before `surface` sees the alpha, the cut-off tests what
// `surface` leaves, and fog comes last so that it covers light and emission alike. `outside` is
// the distance to the rounded edge, negative within: with half size 50 by 20 and radius 8, the
// offset (40, 0) gives -10 and (50, 0) gives 0, which is half covered. Outside the shadow map the
// sun shines fully. A lamp fades by the squared distance: at half its range `reach` is 0.25, so
// 0.75 * 0.75 = 0.5625 of its light is left.
const std::string_view Glsl::fragmentMain = R"glsl(
#ifdef ROUNDED
vec4 vq_rounded(vec4 fill) {
    float radius = vOutline.x, border = vOutline.y, blur = vOutline.z;
    vec2 corner = abs(vOffset) - vHalfSize + radius;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - radius;
    vec2 across = dFdx(vOffset), up = dFdy(vOffset);
    float pixel = sqrt(max(0.5 * (dot(across, across) + dot(up, up)), 1e-20));
#ifdef EDGED
    float cover = clamp(0.5 - outside / max(pixel, 2.0 * blur), 0.0, 1.0);
    if (blur > 0.0) cover = cover * cover * (3.0 - 2.0 * cover);
    float onBorder = border > 0.0 ? clamp(0.5 + (outside + border) / pixel, 0.0, 1.0) : 0.0;
    float alpha = mix(fill.a, vBorderColor.a, onBorder);
    vec3 color = mix(fill.rgb, vBorderColor.rgb, vBorderColor.a * onBorder / max(alpha, 1e-5));
    return vec4(color, alpha * cover);
#else
    return vec4(fill.rgb, fill.a * clamp(0.5 - outside / pixel, 0.0, 1.0));
#endif
}
#endif

#ifdef LIT
float vq_sunlight() {
#ifdef SHADOWED
    vec3 at = vec3(vShadow.xy, min(vShadow.z, 1.0));
    vec3 tap = vec3(0.75, -0.75, 0.0) * vq_shadow.y;
    float open = texture(vq_shadowMap, at + tap.xxz) + texture(vq_shadowMap, at + tap.xyz) +
                 texture(vq_shadowMap, at + tap.yxz) + texture(vq_shadowMap, at + tap.yyz);
    vec2 fromMiddle = abs(at.xy - 0.5);
    return max(fromMiddle.x, fromMiddle.y) > 0.5 ? 1.0 : mix(1.0, open * 0.25, vq_shadow.x);
#else
    return 1.0;
#endif
}

// Light adds up as energy, and the square root takes it back to screen values.
vec3 vq_lit(Surface s) {
    float facing = max(dot(s.normal, s.toCamera), 0.0);
    vec3 light = vq_ambient * mix(vec3(0.62, 0.58, 0.56), vec3(0.92, 0.96, 1.04), s.normal.y * 0.5 + 0.5);
    light *= 0.75 + 0.5 * facing;
    vec3 sun = vq_sunColor * (max(dot(s.normal, vq_toSun), 0.0) * vq_sunlight());
    light += sun;
#ifdef LAMPS
    for (int i = 0; i < vq_lampCount * 3; i += 3) {
        vec3 toLamp = (vq_lamps[i].xyz - s.position) * vq_lamps[i].w;
        float reach = dot(toLamp, toLamp);
        toLamp *= inversesqrt(max(reach, 1e-20));
        float fade = max(1.0 - reach, 0.0);
        float cone = clamp(dot(toLamp, vq_lamps[i + 2].xyz) * vq_lamps[i + 1].w + vq_lamps[i + 2].w, 0.0, 1.0);
        light += vq_lamps[i + 1].rgb * (max(dot(s.normal, toLamp), 0.0) * fade * fade * cone);
    }
#endif
    float aligned = max(dot(s.normal, normalize(vq_toSun + s.toCamera)), 0.0);
    float tightness = 4.0 + 160.0 * s.smoothness * s.smoothness;
    float glint = aligned / (tightness - tightness * aligned + aligned);
#ifdef NONMETALLIC
    vec3 shine = sun * (glint * glint * s.smoothness * 0.55);
    return s.color.rgb * sqrt(light) + shine;
#else
    vec3 shine = sun * (glint * glint * s.smoothness * (0.55 + s.metallic)) * mix(vec3(1.0), s.color.rgb, s.metallic);
    return s.color.rgb * sqrt(light) * mix(1.0, 0.6 + 0.4 * facing, s.metallic) + shine;
#endif
}
#endif

void main() {
    Surface s;
    s.uv = vUv;
#if defined(PLAIN_PICTURE) || defined(WHITE_LIST)
    s.tint = vec4(1.0);
#elif defined(PLAIN_LIST)
    s.tint = vColor;
#else
    s.tint = vColor * vq_color;
#endif
    s.color = s.tint * mainTexture(vUv);
#if defined(PLAIN_PICTURE) || defined(PLAIN_LIST)
    s.emission = vec3(0.0);
#else
    s.emission = vq_emission;
#endif
    s.position = vPosition;
    s.localPosition = vLocalPosition;
    s.normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    s.toCamera = normalize(vq_camera - vPosition);
    s.screenUv = (gl_FragCoord.xy - vq_viewport.xy) / vq_viewport.zw;
    s.metallic = vq_finish.x;
    s.smoothness = vq_finish.y;
#ifdef ROUNDED
    s.color = vq_rounded(s.color);
#endif
#ifdef HAS_SURFACE
    surface(s);
#endif
#ifdef CUTOUT
    if (s.color.a < vq_finish.z) discard;
#endif
#ifdef LIT
    s.color.rgb = vq_lit(s);
#endif
    s.color.rgb += s.emission;
#ifdef FOGGED
    float away = distance(vq_camera, vPosition);
    float clearness = clamp(1.0 - (away - vq_fog.x) * vq_fog.y, 0.0, 1.0) * exp(-away * vq_fog.z);
    s.color.rgb = mix(vq_fogColor, s.color.rgb, clearness);
#endif
#if defined(PLAIN_PICTURE)
    vq_result = vec4(s.color.rgb, 1.0);  // a video is opaque, and so is the rest of what gets here
#elif defined(PLAIN_LIST)
    vq_result = s.color;
#else
    vq_result = vec4(s.color.rgb, max(s.color.a, vq_finish.w));
#endif
}
)glsl";

const char* Glsl::builtIn(std::string_view name) {
    // GLSL ES allows no starting values on uniforms, so sources with `= 1.0` cannot go to the
    // compiler as they stand. In the gradient, uv.y = 0.5 is the horizon. The ground's colour is
    // whole from height -1/6 down, the sky's only from about 0.71 up, and the cube keeps the
    // horizon's band narrow.
    static const struct {
        std::string_view name;
        const char* source;
    } shaders[] = {
        {"Standard", ""},
        {"Unlit", "#pragma unlit"},
        {"Cutout", "#pragma unlit cull=off cutoff=0.5"},
        {"Additive", "#pragma unlit blend=add cull=off fog=off"},
        {"Sprites/Default", "#pragma unlit blend=alpha cull=off fog=off"},
        {"UI/Default", "#pragma unlit blend=alpha cull=off fog=off"},
        {"Panorama", "#pragma unlit fog=off mipmaps=off"},
        {"Skybox", R"glsl(
            #pragma unlit fog=off mipmaps=off
            uniform sampler2D _BlendTex;
            uniform float _Blend;
            uniform float _Rotation;
            uniform float _Exposure = 1.0;
            uniform vec4 _Tint = vec4(1.0);
            void surface(inout Surface s) {
                s.color = mix(s.color, s.tint * texture(_BlendTex, s.uv), clamp(_Blend, 0.0, 1.0)) * _Tint * _Exposure;
            })glsl"},
        {"Skybox/Gradient", R"glsl(
            #pragma unlit fog=off
            uniform vec4 _SkyColor;
            uniform vec4 _HorizonColor;
            uniform vec4 _GroundColor;
            void surface(inout Surface s) {
                float height = s.uv.y * 2.0 - 1.0;
                float rest = 1.0 - min(height > 0.0 ? height * 1.4 : height * -6.0, 1.0);
                s.color = mix(height > 0.0 ? _SkyColor : _GroundColor, _HorizonColor, rest * rest * rest);
            })glsl"},
        {"Grayscale", R"glsl(
            #pragma unlit
            uniform float _EffectAmount = 1.0;
            void surface(inout Surface s) {
                s.color.rgb = mix(s.color.rgb, vec3(dot(s.color.rgb, vec3(0.3, 0.59, 0.11))), _EffectAmount);
            })glsl"},
    };
    for (const auto& shader : shaders) {
        if (shader.name == name) return shader.source;
    }
    // Differs from the empty source of "Standard", which is a shader without code of its own, so
    // callers must test for null and not for emptiness.
    return nullptr;
}

}  // namespace vq::gl
