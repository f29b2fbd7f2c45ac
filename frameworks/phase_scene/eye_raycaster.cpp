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

void EyeRaycaster::update() {
    if (!EventSystem::current()) return;
    aim();
    const bool movedOnto = bool(onset.rest(m_currentSelectable ? &m_currentSelectable->node() : Ref<Node>()));
    if (m_currentSelectable && movedOnto) dwell();
}

void EyeRaycaster::aim() {
    const Vec2 view = Stereo::eyeSize();
    m_pointerEvent.position = {std::floor(view.x / 2), std::floor(view.y / 2)};
    const List<PointerHit> hits = EventSystem::current()->raycastAll(m_pointerEvent);
    // A control that was hidden meanwhile must not be clicked through whatever else the gaze rests on.
    const bool isGone = m_currentSelectable && !m_currentSelectable->isLive();
    if (isGone || (hits.empty() && (m_currentSelectable || m_excluded))) Select({});

    for (const PointerHit& hit : hits) {
        const Ref<Selectable> control = hit.node->getInParent<Selectable>();
        if (!control) continue;
        if (control != m_excluded && control != m_currentSelectable) {
            Select(control);
            m_currentRaycastResult = hit;
        }
        return;
    }
}

void EyeRaycaster::dwell() {
    m_elapsedTime += Time::delta();
    m_onLoad(m_elapsedTime / m_loadingTime);
    if (m_elapsedTime <= m_loadingTime) return;
    if (m_clickHandler) {
        GazeOnset::chose(m_currentSelectable->node());
        m_clickHandler->onPointerClick(m_pointerEvent);
        Select({}, m_currentSelectable);
    } else if (m_dragHandler) {
        m_pointerEvent.pressHit = m_currentRaycastResult;
        m_dragHandler->onDrag(m_pointerEvent);
    }
}

void EyeRaycaster::Select(Ref<Selectable> s, Ref<Selectable> exclude) {
    m_excluded = exclude;
    if (m_currentSelectable) Pointer::send<PointerExitHandler>(m_currentSelectable->node(), m_pointerEvent);
    m_currentSelectable = s;
    if (s) {
        Pointer::send<PointerEnterHandler>(s->node(), m_pointerEvent);
        m_clickHandler = s->node().get<PointerClickHandler>();
        m_dragHandler = s->node().get<DragHandler>();
    }
    m_elapsedTime = 0;
    m_onLoad(0);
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
