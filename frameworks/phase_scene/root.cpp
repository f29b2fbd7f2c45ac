/*
 * On waking, this publishes the scene's shared objects through static instances and fills in
 * references that were not set. After that it answers the scene's buttons and drives one
 * full-screen image for the fades, either with a callback or as tasks to await. Button sounds go
 * through JSoundManager, whose instance must exist before a click.
 */
#include "frameworks/phase_scene/root.h"

#include "frameworks/phase_scene/sound_manager.h"
#include "frameworks/phase_scene/util.h"

namespace vq::app::phase_scene {

void PelzoRoot::wake() {
    Instance = this;
    PelzoVRManager::Instance = VRManager;
    // PelzoSceneManager::ChangeScene opens the loading window through this instance, so it has to
    // be set before a scene is loaded by name.
    PelzoWindow_Loading::Instance = _window_loading;
    if (!SceneManager) SceneManager = node().getInChildren<PelzoSceneManager>();
    _inputSystem = Node::create("InputSystem", node())->add<JInputSystem>();

    if (const Ref<Node> parent = node().parent(); parent && !CanvasRoot) {
        Ref<Node> canvas = parent->find("CanvasOverlay");
        // The second name is a fallback; a canvas that was assigned beforehand is kept.
        if (!canvas) canvas = parent->find("OverlayCanvas");
        if (canvas) CanvasRoot = canvas->get<Canvas>();
    }
}

void PelzoRoot::start() {
    if (InputModule) InputModule->setEnabled(true);
}

void PelzoRoot::update() {
    if (Input::keyDown(Key::Digit1)) Time::setScale(1);
    if (Input::keyDown(Key::Digit2)) Time::setScale(5);
}

void PelzoRoot::switchAr(bool on) {
    if (const Ref<ArCamera> camera = findComponent<ArCamera>()) camera->setEnabled(on);
}

void PelzoRoot::ShowExitMessageBox() {
    JSoundManager::Instance->PlayEffect("ButtonClick2");
    if (!ExitMessageBox) ExitMessageBox = Assets::prototype("Gui/PelzoWindow_Exit")->clone(CanvasRoot->node());
    JUtil::ResetTransform(ExitMessageBox);
    UiRect& rect = UiRect::of(*ExitMessageBox);
    // With both offsets at zero the window fills exactly the area between its anchors.
    rect.setOffsetMin(Vec2::zero);
    rect.setOffsetMax(Vec2::zero);
    ExitMessageBox->show();
}

void PelzoRoot::OnClick_Sound() {
    JSoundManager& sound = *JSoundManager::Instance;
    sound.SetMute(!sound.Mute());
    if (!AudioOffImage) AudioOffImage = JUtil::FindTransform(CanvasRoot->node(), "Off");
    AudioOffImage->setActive(sound.Mute());
    // This comes after the toggle, and PlayEffect plays nothing while muted, so the click is heard
    // only when sound was switched on.
    sound.PlayEffect("ButtonClick1");
}

void PelzoRoot::OnClick_ScreenCapture() {
    JSoundManager::Instance->PlayEffect("ButtonClick1");
    const String name = "Screenshot_" + DateTime::now().format("dd-MM-yyyy-HH-mm-ss") + ".png";
    Gallery::save(Display::screenshot(), "Quellarium", name);
}

void PelzoRoot::fadeTo(float alpha, float duration) {
    show(FadeImage);
    tween::fade(FadeImage, alpha, duration);
}

void PelzoRoot::SetFadeImage(float alpha) {
    show(FadeImage);
    FadeImage->setAlpha(alpha);
}

void PelzoRoot::FadeOutIn(float duration, Callback<> fun_next) {
    // Without a duration there is no fade and no dark second: the callback runs at once and the
    // image is not touched.
    if (duration <= 0) return fun_next();
    run(CorotuineFadeOutIn(duration, fun_next));
}

// With a duration of 2, the callback runs at 2 s, the picture starts to return at 3 s and the
// image is hidden at 5 s.
Routine PelzoRoot::CorotuineFadeOutIn(float duration, Callback<> fun_next) {
    FadeOut(duration);
    co_await seconds(duration);
    fun_next();
    co_await seconds(1);
    FadeIn(duration);
    co_await seconds(duration);
    hide(FadeImage);
}

Task<> PelzoRoot::FadeInAsync(float duration) {
    FadeIn(duration);
    co_await seconds(duration);
}

Task<> PelzoRoot::FadeOutAsync(float duration) {
    FadeOut(duration);
    FadeImage->raycastTarget = true;  // a double tap must not start a second phase change
    co_await seconds(duration);
    FadeImage->raycastTarget = false;
}

}  // namespace vq::app::phase_scene
