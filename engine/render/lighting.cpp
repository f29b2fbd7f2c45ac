/*
 * Turns a scene's lights, its atmosphere and a camera's items into the lighting that this camera's
 * draws use. `gatherLighting` sets ambient light and fog, takes the brightest directional light as
 * the sun, packs the best placed of the rest as lamps, and has a shadow map drawn if the sun casts
 * shadows. For that map, casters are chosen first, then boxed in the sun's space, and the box sets
 * the projection. The map is one static target, so the next call that draws shadows overwrites it.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/camera_pass.h"
#include "engine/render/environment.h"
#include "engine/render/frustum.h"
#include "engine/render/gl/context.h"
#include "engine/render/gl/shader_code.h"
#include "engine/render/gl/texture_object.h"
#include "engine/render/light.h"
#include "engine/render/quality.h"

namespace vq {
namespace {

constexpr size_t maxLamps = 8;
/// With the default ambient light, a face turned to a sun of intensity 1 shows just about its own colour.
constexpr float sunShare = 0.66f;

// Squaring brings colours near linear light, so 0.5 gives 0.25; negative channels and intensities
// count as zero.
Vec3 energyOf(Color color, float intensity) {
    const auto squared = [](float channel) { return channel > 0 ? channel * channel : 0; };
    return Vec3(squared(color.r), squared(color.g), squared(color.b)) * std::max(intensity, 0.0f);
}

// Each lamp takes three entries in a row, in this order: position and inverse range, energy and
// cone scale, direction back to the light and cone offset.
void addLamp(gl::Lighting& lighting, const Light& light) {
    const Vec3 back = -light.node().forward();
    const Vec3 energy = energyOf(light.color, light.intensity);
    Vec3 position = light.node().position();
    float range = light.range;
    if (light.type == LightType::Directional) {
        // So far off, and with a range far longer still, the lamp has much the same direction and
        // strength everywhere.
        range = 1e12f;
        position = back * 1e9f;
    }
    float coneScale = 0, coneOffset = 1;
    if (light.type == LightType::Spot) {
        const float half = toRadians(light.spotAngle) / 2;
        // Scale times cosine plus offset is 0 at the cone's rim and 1 at 80% of the half angle: a
        // spot of 30 degrees is full up to 12 degrees from its axis and gone at 15. Other lamps
        // keep 0 and 1, which gives 1 at every angle.
        coneScale = 1 / std::max(std::cos(half * 0.8f) - std::cos(half), 1e-5f);
        coneOffset = -std::cos(half) * coneScale;
    }
    lighting.lamps.push_back(Vec4(position.x, position.y, position.z, 1 / std::max(range, 1e-9f)));
    lighting.lamps.push_back(Vec4(energy.x, energy.y, energy.z, coneScale));
    lighting.lamps.push_back(Vec4(back.x, back.y, back.z, coneOffset));
}

float footprint(const PlacedItem* placed) { return placed->bounds.size.x * placed->bounds.size.z; }

/// The solids that cast shadows, less floors: those would spread the map thin and have nothing below them.
std::vector<const PlacedItem*> shadowCasters(const std::vector<PlacedItem>& items) {
    std::vector<const PlacedItem*> casters;
    for (const PlacedItem& placed : items) {
        const DrawItem& item = *placed.item;
        if (item.list || !item.castShadows || placed.queue > RenderQueue::lastOpaque) continue;
        if (item.material->program().code().lit || placed.queue == RenderQueue::cutout) casters.push_back(&placed);
    }
    std::ranges::sort(casters, {}, footprint);
    // The widest caster is last. It goes if it covers more than four times the next one and no
    // other caster's top is lower: 100 square units go beside 20, but stay beside 25. The loop
    // also takes floors under floors, and one caster is always left.
    while (casters.size() > 1) {
        const Bounds widest = casters.back()->bounds;
        const float top = widest.center.y + widest.size.y / 2;
        const bool isFloor = footprint(casters.back()) > 4 * footprint(casters[casters.size() - 2]) &&
                             std::none_of(casters.begin(), casters.end() - 1, [&](const PlacedItem* other) {
                                 return other->bounds.center.y + other->bounds.size.y / 2 < top;
                             });
        if (!isFloor) break;
        casters.pop_back();
    }
    return casters;
}

/// The box, in the sun's space, round the casters whose shadows the camera can see.
std::optional<Bounds> shadowBox(const Camera& camera, const std::vector<const PlacedItem*>& casters,
                                const Mat4& worldToSun) {
    const float reach =
        Quality::shadowDistance > 0 ? std::min(Quality::shadowDistance, camera.farClip) : camera.farClip;
    Bounds seen{worldToSun.transformPoint(camera.node().position()), Vec3()};
    for (float depth : {camera.nearClip, reach}) {
        for (Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
            seen.include(worldToSun.transformPoint(camera.viewportToWorld(Vec3(corner.x, corner.y, depth))));
        }
    }
    std::optional<Bounds> box;
    for (const PlacedItem* caster : casters) {
        const Bounds bounds = caster->item->mesh->bounds().transformed(worldToSun * caster->item->toWorld);
        // Cut to the view across the sun's rays but left whole along them, as a caster between the
        // sun and the view still throws its shadow into it.
        const Vec3 low(std::max(bounds.min().x, seen.min().x), std::max(bounds.min().y, seen.min().y), bounds.min().z);
        const Vec3 high(std::min(bounds.max().x, seen.max().x), std::min(bounds.max().y, seen.max().y), bounds.max().z);
        // Drops casters that lie past everything seen along the rays, too, and those with no width
        // across them.
        if (!(low.x < high.x && low.y < high.y && low.z < seen.max().z)) continue;
        if (!box) box = Bounds(low, Vec3());
        box->include(low);
        box->include(high);
    }
    return box;
}

void drawShadowMap(gl::Lighting& lighting, const Camera& camera, const Light& sun,
                   const std::vector<PlacedItem>& items) {
    const std::vector<const PlacedItem*> casters = shadowCasters(items);
    const Mat4 worldToSun = Mat4::compose({}, sun.node().rotation().inverse());
    const std::optional<Bounds> box = shadowBox(camera, casters, worldToSun);
    if (!box) return;

    const int pixels = std::min(Quality::shadowMapSize(), gl::Context::isSoftware() ? 1024 : 4096);
    // The map is square, with a small margin: a box 10 by 6 and 20 deep gives a side of 10.2 and a
    // depth of 21.02.
    const float side = std::max(box->size.x, box->size.y) * 1.02f;
    const float depth = box->size.z + side * 0.1f;
    gl::View view;
    view.worldToClip =
        Mat4::compose({}, {}, Vec3(2 / side, 2 / side, 2 / depth)) * Mat4::compose(-box->center) * worldToSun;

    static const Shared<RenderTexture> map = make<RenderTexture>(pixels, pixels);
    if (map->width() != pixels) map->setResolution(Vec2(float(pixels), float(pixels)));
    const gl::Painter::Scope scope;
    gl::Painter::setTarget(gl::Target(map));
    gl::Painter::setView(view);
    gl::Painter::clear(nullptr, true);
    // Pushes the stored depths away from the sun, more so on steep faces, lest lit faces shadow
    // themselves. Left on, it would shift later draws too.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2, 4);
    const Frustum frustum(view.worldToClip);
    for (const PlacedItem* caster : casters) {
        if (frustum.touches(caster->bounds)) gl::Painter::drawDepth(*caster->item);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);

    const Vec3 half(0.5f, 0.5f, 0.5f);
    lighting.shadowMap = gl::TextureObject::of(*map).depthTexture();
    lighting.shadowStrength = std::clamp(sun.shadowStrength, 0.0f, 1.0f);
    // Clip space runs from -1 to 1; halving and then adding a half gives the 0 to 1 of texture
    // coordinates and stored depth.
    lighting.worldToShadow = Mat4::compose(half) * Mat4::compose({}, {}, half) * view.worldToClip;
    lighting.shadowTexel = Vec2(1 / float(pixels), side / float(pixels));
}

void setFog(gl::Lighting& lighting, const Atmosphere& atmosphere) {
    lighting.fogged = atmosphere.fog != Fog::Off;
    lighting.fogColor = Vec3(atmosphere.fogColor.r, atmosphere.fogColor.g, atmosphere.fogColor.b);
    // The floor keeps the division finite where the end is not past the start. Fog from 10 to 60
    // gives 0.02 per unit.
    const float length = std::max(atmosphere.fogEnd - atmosphere.fogStart, 1e-6f);
    lighting.fog =
        atmosphere.fog == Fog::Linear ? Vec3(atmosphere.fogStart, 1 / length, 0) : Vec3(0, 0, atmosphere.fogDensity);
}

}  // namespace

gl::Lighting gatherLighting(const Camera& camera, const std::vector<PlacedItem>& items) {
    const Atmosphere& atmosphere = Environment::atmosphere();
    gl::Lighting lighting;
    lighting.ambient = energyOf(atmosphere.ambient, 1);
    setFog(lighting, atmosphere);

    bool hasOwnSun = false;
    const Light* sun = nullptr;
    std::vector<const Light*> lamps;
    for (Ref<Light> light : Light::all()) {
        const bool directional = light->type == LightType::Directional;
        // Noted before the check for live lights, so a directional light that is switched off
        // still keeps the default one away.
        hasOwnSun |= directional;
        if (!light->isLive() || !(light->intensity > 0)) continue;
        lamps.push_back(light.pointer());
        if (directional && (!sun || light->intensity > sun->intensity)) sun = light.pointer();
    }
    std::erase(lamps, sun);
    // Directional lamps come first, then those whose reach ends nearest the camera: 20 away with a
    // range of 15 goes before 8 away with a range of 1.
    std::ranges::stable_sort(lamps, {}, [&](const Light* lamp) {
        return lamp->type == LightType::Directional
                   ? -1e30f
                   : (lamp->node().position() - camera.node().position()).length() - lamp->range;
    });
    lamps.resize(std::min(lamps.size(), maxLamps));
    for (const Light* lamp : lamps) addLamp(lighting, *lamp);

    if (sun) {
        lighting.toSun = -sun->node().forward();
        lighting.sunColor = energyOf(sun->color, sun->intensity * sunShare);
        if (sun->shadows) drawShadowMap(lighting, camera, *sun, items);
    } else if (!hasOwnSun && atmosphere.defaultLight) {
        lighting.toSun = Vec3(-0.38f, 0.76f, -0.53f);
        lighting.sunColor = energyOf(Color(1, 0.985f, 0.955f, 1), sunShare);
    }
    return lighting;
}

}  // namespace vq
