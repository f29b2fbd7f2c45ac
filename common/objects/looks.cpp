/*
 * Changes how things are drawn or set in motion: two components alter materials, and a third
 * starts an animator late through a routine that disabling it cancels.
 */
#include "common/objects/looks.h"

namespace vq::app {

void CustomRenderQueue::update() {
    if (!std::exchange(apply, false)) return;
    for (const Ref<Graphic>& graphic : node().getAll<Graphic>()) {
        if (!rawImages && dynamic_cast<RawImage*>(&*graphic)) continue;
        // A copy keeps the new depth test away from other graphics that share the material.
        graphic->material = graphic->material ? graphic->material->copy() : make<Material>("UI/Default");
        graphic->material->setInt("_ZTest", comparison);
    }
}

void RenderCheck::start() {
    plane->get<Renderer>()->material()->setRenderQueue(2998);
    tray->get<Renderer>()->material()->setRenderQueue(2999);
    glass->setRenderQueue(3001);
}

Routine StudentAnimationHandler::startLate() {
    co_await seconds(Random::range(0.0f, 4.5f));
    m_Animator->setEnabled(true);
}

void StudentAnimationHandler::onDisable() {
    stopAllRoutines();
    if (m_Animator) m_Animator->setEnabled(false);
}

}  // namespace vq::app
