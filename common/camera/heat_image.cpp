/*
 * Makes a heat picture in two stages that meet in the camera's rendered image. While the camera
 * gathers, each mesh's material is swapped for a flat one and its tint becomes its level, so that
 * the picture comes out as gray heat from 0 to 1. The image effect then softens that gray and maps
 * it to the palette. The second stage takes brightness for heat, so whatever the first leaves in
 * the list must already be drawn as a level.
 */
#include "common/camera/heat_image.h"

#include <algorithm>

namespace vq::app {
namespace {

// Nothing reads the array: initialising it is what runs `Shader::define` for the names that the
// materials below are made with.
[[maybe_unused]] const bool shaders[] = {
    Shader::define("HeatImage", R"glsl(
#pragma unlit ztest=always zwrite=off fog=off
#pragma pass
uniform vec4 _Rnd = vec4(0.0);
uniform vec4 _Dimensions = vec4(0.5, 0.5, 0.0, 0.0);
uniform float _HotLight = 0.3;
uniform float _BlurAmount = 0.5;
uniform vec4 _ColdColor = vec4(0.05, 0.05, 0.45, 1.0);
uniform vec4 _MidColor = vec4(0.85, 0.1, 0.55, 1.0);
uniform vec4 _HotColor = vec4(1.0, 0.95, 0.2, 1.0);
uniform float _HotIntensity = 1.0;
uniform float _ColdIntensity = 1.0;
uniform float TYPE_COLOR = 0.0;
uniform vec4 _TypeColorValue = vec4(0.5, 0.35, 0.15, 1.0);

void surface(inout Surface s) {
    if (PASS == 0) {
        vec2 step = _BlurAmount * 0.004 * (_Dimensions.xy + 0.5);
        vec4 sum = mainTexture(s.uv) * 0.4;
        sum += mainTexture(s.uv + vec2(step.x, 0.0)) * 0.15 + mainTexture(s.uv - vec2(step.x, 0.0)) * 0.15;
        sum += mainTexture(s.uv + vec2(0.0, step.y)) * 0.15 + mainTexture(s.uv - vec2(0.0, step.y)) * 0.15;
        float grain = fract(sin(dot(s.uv + _Rnd.xy, vec2(12.9898, 78.233))) * 43758.5453) * 0.04;
        s.color = vec4(sum.rgb + grain, 1.0);
    } else {
        vec3 c = mainTexture(s.uv).rgb;
        float heat = clamp(dot(c, vec3(0.5, 0.35, 0.15)) + _HotLight - 0.3, 0.0, 1.0);
        if (TYPE_COLOR > 0.5) {
            // Heat by the share of the weighed colour, each half spread by its own intensity.
            vec3 weights = _TypeColorValue.rgb / max(dot(_TypeColorValue.rgb, vec3(1.0)), 0.0001);
            heat = clamp(dot(c, weights) + _HotLight - 0.3, 0.0, 1.0);
            float spread = heat < 0.5 ? _ColdIntensity : _HotIntensity;
            heat = clamp(0.5 + (heat - 0.5) * spread, 0.0, 1.0);
        }
        s.color = vec4(heat < 0.5 ? mix(_ColdColor.rgb, _MidColor.rgb, heat * 2.0)
                                  : mix(_MidColor.rgb, _HotColor.rgb, heat * 2.0 - 1.0), 1.0);
    }
})glsl"),
    // A thing's heat as its brightness: solid, or as see-through as the thing itself.
    Shader::define("HeatImage/Level", "#pragma unlit fog=off"),
    Shader::define("HeatImage/LevelBlended", "#pragma unlit blend=alpha cull=off fog=off"),
};

// Both materials are shared by every item and every heat camera, so an item's level goes into its
// tint and never into the material.
Shared<Material> levelMaterial(bool blended) {
    static const Shared<Material> solid = make<Material>("HeatImage/Level");
    static const Shared<Material> seeThrough = make<Material>("HeatImage/LevelBlended");
    return blended ? seeThrough : solid;
}

}  // namespace

Shared<Material> HeatImage::paletteMaterial() { return make<Material>("HeatImage"); }

// Climbs from the node to the root and stops at the first `Temperature`, so the nearest one wins;
// `ambient` stays if there is none.
float HeatImage::levelOf(const Node& node) const {
    float celsius = ambient;
    for (Ref<Node> at = const_cast<Node*>(&node); at; at = at->parent()) {
        if (const Ref<Temperature> own = at->get<Temperature>()) {
            celsius = own->celsius;
            break;
        }
    }
    // With equal ends there is no span to divide by, so the scale becomes a step: 1 from that
    // temperature on, 0 below it. Otherwise, 55 on a scale from 10 to 100 gives 45 / 90 = 0.5.
    const float span = hottest - coldest;
    return span == 0 ? float(celsius >= hottest) : std::clamp((celsius - coldest) / span, 0.0f, 1.0f);
}

void HeatImage::onGathered(Camera&, std::vector<DrawItem>& items) {
    // Must come before the loop, which uses `item.material` without checking it.
    std::erase_if(items, [](const DrawItem& item) { return item.list != nullptr || !item.mesh || !item.material; });
    for (DrawItem& item : items) {
        const bool blended = item.material->renderQueue() > RenderQueue::lastOpaque;
        // Read before the material is replaced below, since the opacity is that of the thing's own
        // material: a tint of 0.5 on a colour of 0.5 gives 0.25.
        const float alpha = blended ? item.tint.a * item.material->color().a : 1;
        // An item without an owner takes the level of the camera's own node.
        const float level = item.owner ? levelOf(item.owner->node()) : levelOf(node());
        // A see-through item keeps its texture for its shape, fetched while its own material is
        // still there; a solid one drops it, so that no pattern alters its level.
        if (blended && !item.texture) item.texture = item.material->getTexture("_MainTex");
        if (!blended) item.texture = {};
        item.material = levelMaterial(blended);
        item.tint = Color(level, level, level, alpha);
        item.castShadows = false;
    }
}

void HeatImage::onRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) {
    if (!palette_) palette_ = paletteMaterial();
    palette_->setFloat("_BlurAmount", softness);
    palette_->setVector("_Rnd", Vec4(Random::value(), Random::value(), 0, 0));
    const Shared<RenderTexture> softened = RenderTexture::temporary(source->width(), source->height());
    // Pass 0 has to fill `softened` before pass 1 colours it. The colouring's weights add up to 1,
    // so a gray of 0.75 stays at heat 0.75, halfway between the middle and the hot colour.
    Draw::blit(source, softened, palette_, 0);
    Draw::blit(softened, destination, palette_, 1);
}

}  // namespace vq::app
