/*
 * Sizes the gaze dot and its rings once from the screen, then each frame moves the node to the
 * depth of what the gaze meets and rescales it, so that it looks equally large at every depth. The
 * input module below puts itself first in its event system and runs the others from its own turn.
 */
#include "frameworks/phase_scene/eye_raycaster.h"

namespace vq::app::phase_scene {

void EyeRaycaster::start() {
    // On 1920 x 1080 the dot is 32.4 wide and a ring 48.6.
    const float dot = 0.03f * std::min(Screen::width(), Screen::height());
    for (Ref<Image> image : node().getAllInChildren<Image>()) {
        if (image->fill != FillMethod::None) {
            image->uiRect().setSizeDelta(Vec2::one * dot * 1.5f);
        } else if (!pointer) {
            pointer = image->uiRect();
            pointer->setSizeDelta(Vec2::one * dot);
        }
    }
}

void EyeRaycaster::lateUpdate() {
    const Ref<Canvas> canvas = Canvas::of(node());
    const Ref<Node> parent = node().parent();
    if (!canvas || canvas->mode() != CanvasMode::Camera || !parent || parent->worldScale().z == 0) return;
    const Ref<Camera> viewer = canvas->eventCamera();
    const float plane = canvas->planeDistance;
    if (!viewer || plane <= 0) return;
    // Taken once, before the first move; later frames count from it, so shifts do not add up.
    if (!atRest) atRest = Hanging{node().localScale(), node().localPosition().z};
    const Node& eye = viewer->node();
    float met = 0;
    if (restsOnControl() && m_currentRaycastResult) {
        // Depth along the view, not the slanting distance.
        met = dot(m_currentRaycastResult.worldPosition - eye.position(), eye.forward());
    } else if (const RayHit hit = Physics::raycast(Ray(eye.position(), eye.forward()), viewer->farClip)) {
        met = hit.distance;  // a thing of the lesson that the gaze picks
    }
    // A little before what it meets, so that it never sinks into it.
    const float depth = met > 0 ? std::max(met - 0.02f, 0.05f) : plane;
    Vec3 at = node().localPosition();
    // The shift is in world units, hence the division. With the plane at 2, a hit at 1.02 and a
    // parent scale of 0.01, the depth is 1, z moves by -100 and the scale halves.
    at.z = atRest->z + (depth - plane) / parent->worldScale().z;
    node().setLocalPosition(at);
    node().setLocalScale(atRest->scale * (depth / plane));
}

void EyeRaycaster::ChangeRenderCamera(Ref<Camera> camera) {
    for (Ref<Canvas> canvas : findComponents<Canvas>()) canvas->camera = camera;
}

void DistributingInputModule::updateModule() {
    const Ref<EventSystem> system = eventSystem();
    system->setCurrentModule(this);
    system->collectModules();
    system->modules.remove(this);
    system->modules.insert(0, this);
}

void DistributingInputModule::process() {
    for (Ref<InputModule> module : eventSystem()->modules) {
        // Processing itself would recurse without end.
        if (module == this) continue;
        const InputModule& other = *module;
        logInfo("Processing " + shortTypeName(typeid(other)) + " module");
        module->process();
    }
}

}  // namespace vq::app::phase_scene
