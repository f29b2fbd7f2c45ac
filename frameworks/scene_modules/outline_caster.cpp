/*
 * Draws a glow around the enabled OutlineObjects through two command lists that the camera runs at
 * different points of its frame. DrawBuffer records both anew: the first draws the objects in flat
 * colours to a shrunken target, then derives a mask and a blurred copy, and the second composites
 * them onto the camera's picture. The temporary targets must outlive the first list, so the second
 * one releases them.
 */
#include "frameworks/scene_modules/outline_caster.h"

namespace vq::app::scene_modules {
namespace {
constexpr const char* outlineMap = "outlineMap";
constexpr const char* maskMap = "maskMap";
}  // namespace

// Built at the first call, so objects can register before any caster exists.
OutlineManager& OutlineManager::Instance() {
    static OutlineManager instance;
    return instance;
}

void OutlineObject::onEnable() {
    renderer = node().get<Renderer>();
    sharedMaterials = renderer->sharedMaterials();
    // Added last, because DrawBuffer uses the renderer and the materials of each object it finds
    // here.
    OutlineManager::Instance().objs.add(this);
}

void OutlineObject::onDisable() { OutlineManager::Instance().objs.remove(this); }

void OutlineCaster::Init() {
    cam = node().get<Camera>();
    cam->depthTexture = true;
    BlitMat = make<Material>("Hidden/OutlineCommandBuffer");
}

void OutlineCaster::onEnable() {
    // Must come first, as it sets the camera that the lists are added to.
    Init();
    buffer = make<CommandList>();
    buffer->name = "Outline";
    finalBlitPassOnlyCommandBuffer = make<CommandList>();
    finalBlitPassOnlyCommandBuffer->name = "OutlineFinalBlit";
    cam->addCommands(CameraEvent::AfterSky, buffer);
    cam->addCommands(CameraEvent::AfterTransparents, finalBlitPassOnlyCommandBuffer);
}

void OutlineCaster::onDisable() {
    if (!cam) return;
    cam->removeCommands(buffer);
    cam->removeCommands(finalBlitPassOnlyCommandBuffer);
}

void OutlineCaster::DrawBuffer() {
    if (!buffer) return;
    // A list keeps its commands after it has run, so without clearing, each recording would add to
    // the one before.
    buffer->clear();
    finalBlitPassOnlyCommandBuffer->clear();
    BlitMat->setFloat("_Intensity", colorIntensity);

    getShrunk(outlineMap, 0);
    ClearBuffer(outlineMap, Color::clear);
    for (const Ref<OutlineObject> obj : OutlineManager::Instance().objs) {
        for (int subMesh = 0; subMesh < obj->sharedMaterials.size(); ++subMesh) DrawSubmesh(*obj, subMesh, BlitMat);
    }
    getShrunk(maskMap, 0);
    buffer->blit(outlineMap, maskMap, BlitMat, Mask);
    buffer->setGlobalTarget("_MaskTex", maskMap);
    // The composite's blit takes a single source, so the blurred picture reaches the second list
    // as a global.
    buffer->setGlobalTarget("_SmallBlurryColorTex", DualBlur(outlineMap));

    finalBlitPassOnlyCommandBuffer->blit(maskMap, CommandList::camera, BlitMat, Composite);
    finalBlitPassOnlyCommandBuffer->releaseTemporary(outlineMap);
    finalBlitPassOnlyCommandBuffer->releaseTemporary(maskMap);
    ReleaseDualBlurBuffers();
}

void OutlineCaster::DrawSubmesh(const OutlineObject& obj, int subMeshNumber, Shared<Material> mat) {
    // The sum relies on the order of the passes: each of these three needs its alpha variant
    // exactly WithAlpha places later.
    int pass = !obj._occlusion ? Plain : obj._occlusionCull ? OccludedCulled : Occluded;
    if (transparentSupported && obj._transparent) pass += WithAlpha;

    if (obj._transparent) {
        const Material& own = *obj.sharedMaterials[subMeshNumber];
        const Shared<Texture> alpha = own.getTexture(obj.shaderPropertyName);
        const Vec2 scale = own.textureScale(obj.shaderPropertyName), shift = own.textureOffset(obj.shaderPropertyName);
        // A global keeps the value of the object drawn before, so it is set even without a
        // texture; white has full alpha everywhere.
        buffer->setGlobal("_alphaMap", alpha ? alpha : Texture::white());
        buffer->setGlobal("_alphaMap_ST", Vec4(scale.x, scale.y, shift.x, shift.y));
    }
    buffer->setGlobal("_flatColor", obj.color);
    buffer->drawRenderer(obj.renderer, mat, subMeshNumber, pass);
}

// Shrinks step by step, then goes back up to the first level. At width 1920 with downScale 1 and
// three levels, the targets are 480, 240 and 120 wide, and the 480 one is returned. At least one
// level is made, so that result exists.
String OutlineCaster::DualBlur(const String& source) {
    tempsRTs.clear();
    buffer->setGlobal("_Offset", offset);
    for (int level = 0; level < clampInt(interation, 1, 6); ++level) {
        tempsRTs.add(formatText("tempRT{0}", level));
        getShrunk(tempsRTs[level], level + 1);
        buffer->blit(level == 0 ? source : tempsRTs[level - 1], tempsRTs[level], BlitMat, BlurDown);
    }
    for (int level = tempsRTs.size() - 1; level > 0; --level)
        buffer->blit(tempsRTs[level], tempsRTs[level - 1], BlitMat, BlurUp);
    return tempsRTs[0];
}

// Uses the names that DualBlur left in tempsRTs, so it must follow it within the same recording.
void OutlineCaster::ReleaseDualBlurBuffers() {
    for (const String& level : tempsRTs) finalBlitPassOnlyCommandBuffer->releaseTemporary(level);
}

void OutlineCaster::ClearBuffer(const String& rt, Color color) {
    buffer->setTarget(rt);
    buffer->clearTarget(color);
}

void OutlineCaster::getShrunk(const String& target, int halvings) {
    const int shift = clampInt(downScale, 0, 4) + halvings;
    // Large shifts can reach zero, as 600 >> 10 does, and a target needs at least one pixel each
    // way.
    buffer->getTemporary(target, std::max(cam->pixelWidth() >> shift, 1), std::max(cam->pixelHeight() >> shift, 1));
}

}  // namespace vq::app::scene_modules
