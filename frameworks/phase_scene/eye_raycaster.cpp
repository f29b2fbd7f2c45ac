#include "frameworks/phase_scene/eye_raycaster.h"

namespace vq::app::phase_scene {

void EyeRaycaster::start() {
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
        if (module == this) continue;
        const InputModule& other = *module;
        logInfo("Processing " + shortTypeName(typeid(other)) + " module");
        module->process();
    }
}

}  // namespace vq::app::phase_scene
