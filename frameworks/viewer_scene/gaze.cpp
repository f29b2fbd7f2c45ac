#include "frameworks/viewer_scene/gaze.h"

#include "frameworks/viewer_scene/fade_manager.h"

namespace vq::app::viewer_scene {

void EyeRayCast::setLayers(std::initializer_list<const char*> names) {
    m_setting.layer = LayerMask::none();
    for (const char* name : names) m_setting.layer = m_setting.layer | LayerMask::named(name);
}

void EyeRayCast::DeactiveLastInteracitve() {
    if (const Ref<Interactive> last = std::exchange(m_lastInteractive, {})) last->Out();
}

void EyeRayCast::RayCast() {
    // Under the black of a fade nothing new can be seen, so the gaze rests: a button that the gaze rested on in the
    // last scene's place does not click by itself before the new scene shows.
    if (const Ref<ScreenFadeManager> fade = ScreenFadeManager::Instance(); fade && fade->GetIsFading()) return;
    const Ref<Node> eye = m_setting.mainCamera;
    const RayHit hit = Physics::raycast(Ray(eye->position(), eye->forward()), m_setting.rayLength, m_setting.layer);
    if (!hit) {
        onset.rest({});
        DeactiveLastInteracitve();
        m_currentInteractive = {};
        return;
    }
    // What appears, moves or wakes under a still gaze waits until the gaze moves onto it.
    const Ref<Interactive> met = hit.node->get<Interactive>();
    const Ref<Interactive> item = onset.rest(met ? hit.node : Ref<Node>()) ? met : Ref<Interactive>();
    m_currentInteractive = item;
    if (item == m_lastInteractive) return;
    if (item) item->Over();
    DeactiveLastInteracitve();
    m_lastInteractive = item;
}

void VRSelectionRadial::start() {
    if (!m_selection) {
        point = Assets::prototype("Prefabs/VR_PointUI")->clone(&node());
        m_selection = point->getInChildren<Image>();
        restingPlace = point->localPosition();
        restingScale = point->localScale();
    }
    m_selection->setFillAmount(0);
    if (m_hideOnStart) Hide();
}

void VRSelectionRadial::lateUpdate() {
    const Ref<EyeRayCast> gaze = node().get<EyeRayCast>();
    if (!point || !gaze || !gaze->m_setting.mainCamera) return;
    const Node& eye = *gaze->m_setting.mainCamera;
    const RayHit hit =
        Physics::raycast(Ray(eye.position(), eye.forward()), gaze->m_setting.rayLength, gaze->m_setting.layer);
    const float resting = restingPlace.length();
    if (resting <= 0) return;
    // A little before what it meets, so that it never sinks into it.
    const float depth = hit ? std::max(hit.distance - 0.02f, 0.05f) : resting;
    point->setLocalPosition(restingPlace * (depth / resting));
    point->setLocalScale(restingScale * (depth / resting));
}

void VRSelectionRadial::Show() {
    m_selection->node().show();
    m_selectionCoroutine = run(FillAmountRadial());
}

void VRSelectionRadial::Hide() {
    m_selection->node().hide();
    m_selectionCoroutine.stop();
    m_selection->setFillAmount(0);
}

Routine VRSelectionRadial::FillAmountRadial() {
    for (float timer = 0; timer < m_duration; timer += Time::delta()) {
        m_selection->setFillAmount(timer / m_duration);
        co_await nextFrame();
    }
    m_selection->setFillAmount(1);
    OnSelectionComplete();
}

Ref<VRSelectionRadial> ButtonHandler::radialOn(const Node& camera) const {
    for (const Ref<VRSelectionRadial> each : camera.getAll<VRSelectionRadial>()) {
        if (!each.as<VRSelectionRadial2>()) return each;
    }
    return {};
}

void ButtonHandler::wake() {
    const Ref<Node> camera = findTagged("MainCamera");
    m_selection = camera ? radialOn(*camera) : nullptr;
    m_interactive = node().get<Interactive>();
    rend = node().get<Graphic>();
}

void ButtonHandler::onEnable() {
    m_interactive->OnOver.add({this, &ButtonHandler::HandleOver});
    m_interactive->OnOut.add({this, &ButtonHandler::HandleOut});
    m_selection->OnSelectionComplete.add({this, &ButtonHandler::HandleSelectionComplete});
}

void ButtonHandler::onDisable() {
    // Hidden under the gaze, it hears no out: without this it would click with the next button's dwell.
    m_clicked = false;
    if (std::exchange(m_isOver, false)) OutImage();
    if (m_interactive) {
        m_interactive->OnOver.removeAll(this);
        m_interactive->OnOut.removeAll(this);
    }
    if (m_selection) m_selection->OnSelectionComplete.removeAll(this);
}

void ButtonHandler::HandleOver() {
    m_selection->Show();
    m_isOver = true;
    OverImage();
}

void ButtonHandler::HandleOut() {
    m_selection->Hide();
    m_isOver = false;
    m_clicked = false;
    OutImage();
}

void ButtonHandler::HandleSelectionComplete() {
    m_selection->Hide();
    if (VRsel) VRsel->m_duration = 2;
    // A fill that ran on unseen after the gaze passed straight from one button to the next completes for the next,
    // and a second such fill would click it again: under the gaze a button clicks once, until the gaze leaves it.
    if (!m_isOver || m_clicked) return;
    // A choice that has been made locks its buttons for the gaze as for the finger.
    if (const Ref<Button> button = node().get<Button>(); button && !button->interactable) return;
    m_clicked = true;
    GazeOnset::chose(node());
    OnClick(&node());
}

void ButtonHandler::OverImage() { look(true); }

void ButtonHandler::OutImage() { look(false); }

void ButtonHandler::look(bool over) {
    if (m_highlightedSprite && m_targetGraphic) {
        node().get<Image>()->setSprite(over ? m_highlightedSprite : m_targetGraphic);
    }
    if (m_menuText) m_menuText->setActive(m_isOver);
    if (m_menuText && rend && node().tag() == "bgImage") rend->setAlpha(over ? 0 : 1);
    if (m_anim) {
        m_anim->setBool("IsHigh", over);
        m_anim->setBool("IsPress", over);
    }
    if (VRsel) VRsel->m_duration = over ? 1 : 2;
    const String& name = node().name();
    const bool choosesScene = contains(name, "SceneA_Btn") || contains(name, "SceneB_Btn");
    // Out, the picture stays a little larger than it was at first.
    if (choosesScene && m_menuImage) m_menuImage->setLocalScale(Vec3::one * (over ? 2 : 1.7f));
}

void ButtonHandler::HideWayPoint(bool bShow) {
    const ViewerLesson& lesson = ViewerLesson::current();
    for (const Ref<Collider> collider : node().getAll<Collider>()) {
        if (collider->kind == lesson.wayPoint) collider->setEnabled(bShow);
    }
    if (!lesson.wayPointChildren) return;
    for (const Ref<Node> child : node().children()) {
        if (const Ref<Renderer> renderer = child->get<Renderer>()) renderer->setEnabled(bShow);
        if (const Ref<Graphic> graphic = child->get<Graphic>()) graphic->setEnabled(bShow);
    }
}

void ButtonHandler::GetChildCapsuleCollider(bool bShow) {
    for (const Ref<Collider> collider : node().getAll<Collider>()) {
        if (collider->kind == ColliderKind::Capsule) collider->setEnabled(bShow);
    }
    for (const Ref<Node> child : node().children()) child->setActive(bShow);
}

}  // namespace vq::app::viewer_scene
