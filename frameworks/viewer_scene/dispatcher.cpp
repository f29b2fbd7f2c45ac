/*
 * Turns clicks on a scene's gaze buttons, and the back key, into sounds, scene changes and leaving
 * the lesson. While enabled, the handler listens to its buttons, and a click arrives at the
 * virtual HandleOver(), from which a derived handler can pass the button's name to follow() with
 * its table of links. Scene changes go through fadeTo(), which hands the name to the fade manager.
 * start() stores the active scene's name, and follow() needs it to match rows bound to one scene.
 */
#include "frameworks/viewer_scene/dispatcher.h"

#include "common/return_rule.h"

namespace vq::app::viewer_scene {

void ButtonEventHandler::onEnable() {
    for (const Ref<ButtonHandler> each : m_buttons) {
        if (each) each->OnClick.add({this, &ButtonEventHandler::handle});
    }
}

// Pairs with onEnable(), so that switching the handler off and on does not leave two listeners
// that run a click twice. Only buttons in the list now are unhooked, so the list must hold the
// same ones at both times.
void ButtonEventHandler::onDisable() {
    for (const Ref<ButtonHandler> each : m_buttons) {
        if (each) each->OnClick.removeAll(this);
    }
}

void ButtonEventHandler::start() {
    m_sceneName = Scenes::activeName();
    // The first lookup may open the lesson's package to read its scene list; a scene not in it
    // gives -1.
    m_sceneNumber = ScreenFadeManager::sceneNumberOf(m_sceneName);
    if (*GlobalVariable::gbIsBeginning && m_sceneName == ViewerLesson::current().mainScene) onBackInMain();
}

void ButtonEventHandler::onBackInMain() { closeOpeningPopup(); }

void ButtonEventHandler::closeOpeningPopup(Ref<AudioSource> narration) {
    if (m_popUp2D) m_popUp2D->hide();
    if (m_mainTitle) m_mainTitle->show();
    sound(narration);
}

void ButtonEventHandler::update() {
    if (backKey == BackKey::Ignored || !Input::keyDown(Key::Escape)) return;
    if (backKey == BackKey::ExitRule) return leaveLesson();
    // Both other values of backKey have returned by now, so this is Quit.
    logInfo("Application Exit");
    Application::quit();
}

void ButtonEventHandler::HandleOver(Ref<Node> sender) {
    if (const Ref<SoundManager> manager = sounds()) sound(manager->btnSnd);
    if (exitButtons.contains(sender->name())) leaveLesson();
}

void ButtonEventHandler::fadeTo(const String& scene) {
    // wake() may have found no manager, so the lookup is repeated here and its result kept.
    if (!m_ScreenFadeManager) m_ScreenFadeManager = ScreenFadeManager::Instance();
    if (const Ref<ScreenFadeManager> manager = m_ScreenFadeManager) {
        manager->FadeOut(scene);
    } else {
        logError("Stereo viewer: no fade manager in {0} to change to {1}", m_sceneName, scene);
    }
}

bool ButtonEventHandler::follow(std::span<const SceneLink> links, const String& name) {
    for (const SceneLink& link : links) {
        // An empty `from` fits any scene. The first fitting row wins, so a row bound to one scene
        // must stand above a general row for the same button, or it is never reached.
        if (name != link.button || (*link.from && m_sceneName != link.from)) continue;
        if (link.setsBegun) *GlobalVariable::gbIsBeginning = true;
        fadeTo(link.to);
        return true;
    }
    return false;
}

Ref<ButtonHandler> ButtonEventHandler::button(int index) const {
    if (m_buttons.hasIndex(index) && m_buttons[index]) return m_buttons[index];
    logError("Stereo viewer: {0} has no button {1}", node().name(), index);
    return {};
}

namespace {

/// Switches the colliders of `kind` on the children of `title`, all but the last.
void switchChildColliders(Ref<Node> title, ColliderKind kind, bool on) {
    if (!title) return;
    const List<Ref<Node>> children = title->children();
    // Of four children, those at places 0 to 2 are switched; a title with one child or none is
    // left as it is.
    for (int index = 0; index + 1 < children.size(); ++index) {
        for (const Ref<Collider> collider : children[index]->getAll<Collider>()) {
            if (collider->kind == kind) collider->setEnabled(on);
        }
    }
}

}  // namespace

void ButtonEventHandler::GetChildCollider(bool bShow) {
    switchChildColliders(m_mainTitle, ColliderKind::Sphere, bShow);
}

void ButtonEventHandler::GetChildBoxCollider(bool bShow) {
    switchChildColliders(m_mainTitle, ColliderKind::Box, bShow);
}

void ButtonEventHandler::GetChildCapsuleCollider(bool bShow) {
    for (const Ref<Node> child : m_mainTitle->children()) {
        for (const Ref<Collider> collider : child->getAll<Collider>()) {
            if (collider->kind == ColliderKind::Capsule) collider->setEnabled(bShow);
        }
    }
}

Routine ButtonEventHandler::DelayFadeOutUpdate(String sceneName, float waitTime) {
    sound(warpSound());
    if (m_popUp2D) {
        m_popUp2D->hide();
        logInfo("B");
    }
    if (m_teleport) m_teleport->show();
    if (m_animator) m_animator->setTrigger("IsWarp");
    // The warp stays in view for this time; the fade to black starts after it, or later if another
    // fade is still running.
    co_await seconds(waitTime);
    fadeTo(sceneName);
}

// Calls do not cancel one another: with "show after 3 seconds" and "hide after 1" started
// together, the object ends up shown.
Routine ButtonEventHandler::DelayPopupCoroutine(Ref<Node> obj, float waitTime, bool isActive) {
    co_await seconds(waitTime);
    if (obj) obj->setActive(isActive);
}

void ButtonEventHandler::CheckingVRMode(int num) {
    if (const Ref<SoundManager> manager = sounds()) sound(manager->btnSnd);
    *GlobalVariable::gbIsVRMode = num != 0;
    // The mode is stored before the fade because ChangeCardboard() reads it later to pick the
    // device: 0 leads to mode3D and "none", 1 or 2 to modeVR and "cardboard".
    const ViewerLesson& lesson = ViewerLesson::current();
    fadeTo(*GlobalVariable::gbIsVRMode ? lesson.modeVR : lesson.mode3D);
}

}  // namespace vq::app::viewer_scene
