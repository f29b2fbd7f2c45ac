/*
 * Moves the lesson from the notice to the mode choice and on to further scenes. Confirming all the
 * notice points or choosing a mode loads a scene directly through the scene manager held in a
 * static reference. A faded change first darkens the camera, then loads either directly or through
 * the loading scene. For the latter, the target's name waits in a static field until the loading
 * scene's own component reads it and fills its bar.
 */
#include "frameworks/task_runner/scene_flow.h"

namespace vq::app::task_runner {

void NoticeBtnCheck::start() {
    checkTime = 1;
    for (int i = 0; i < points; ++i) {
        isBtn[i] = false;
        // Starts level with checkTime; the test in ChangeBtn is strict, so a point can be
        // confirmed once a frame's time has been added.
        timeSpan[i] = 1;
    }
}

void NoticeBtnCheck::update() {
    if (std::all_of(std::begin(isBtn), std::end(isBtn), [](bool on) { return on; })) {
        // Clearing one point ends the all-confirmed state, so the load is asked for once and not
        // again on each frame until the scene changes.
        isBtn[0] = false;
        if (const Ref<SceneMgr> scenes = SceneMgr::instance()) scenes->LoadScene("Select");
    }
    for (float& span : timeSpan) span += Time::delta();
}

void NoticeBtnCheck::setShown(const List<Ref<Node>>& nodes, int i, bool shown) {
    if (i < nodes.size() && nodes[i]) nodes[i]->setActive(shown);
}

void NoticeBtnCheck::ChangeBtn(int Index) {
    const int i = Index - 1;
    if (i < 0 || i >= points || !(timeSpan[i] > checkTime)) return;
    isBtn[i] = !isBtn[i];
    // Only confirming restarts the clock. A point confirmed at 0 s ignores a press at 0.5 s and is
    // taken back by one at 1.1 s, after which it can be confirmed again at once.
    if (isBtn[i]) timeSpan[i] = 0;
    setShown(btnOn, i, isBtn[i]);
    setShown(btnOff, i, !isBtn[i]);
    setShown(selectOn, i, isBtn[i]);
}

void NoticeTime::update() {
    timeSpan += Time::delta();
    if (timeSpan > checkTime && button) button->node().show();
}

Ref<SceneMgr> SceneMgr::instance() {
    if (!m_instance) m_instance = findComponent<SceneMgr>();
    return m_instance;
}

void SceneMgr::wake() {
    if (instance() && instance() != Ref<SceneMgr>(this)) node().destroy();
}

void SceneMgr::LoadSceneAt(int levelIndex) {
    levelToLoad = levelIndex;
    Scenes::load(levelIndex);
}

void SceneMgr::LoadingBar() { LoadingSceneManager::LoadScene("Main"); }

Routine SceneMgr::fadeOutLoadeScene(String sceneName, float time) {
    const Ref<Camera> camera = Camera::main();
    const Ref<CameraFade> fade = camera ? camera->node().get<CameraFade>() : nullptr;
    // Without a main camera that carries a CameraFade, the routine ends here and no scene is
    // loaded.
    if (!fade) co_return;
    fade->duration = time;
    fade->run(fade->fadeOut());
    // The fade runs as a routine of its own; waiting for the same duration puts the scene change
    // at its end.
    co_await seconds(time);
    if (throughLoadingScene) {
        LoadingSceneManager::LoadScene(sceneName);
    } else {
        Scenes::load(sceneName);
    }
}

void LoadingSceneManager::LoadScene(const String& sceneName) {
    // Stored before the load, because the component in the loading scene reads it from there.
    nextScene = sceneName;
    Scenes::load(loadingScene);
}

Routine LoadingSceneManager::LoadScene() {
    co_await nextFrame();
    timer_ = 0;
    const Shared<SceneLoad> load = co_await Scenes::loadHeld(nextScene, {this, &LoadingSceneManager::followLoad});
    if (!load || !progressBar) co_return;
    while (progressBar->fillAmount() != 1.0f) {
        co_await nextFrame();
        timer_ += Time::delta();
        // Each frame covers a share of what is left: at fill 0.9 and timer 0.5 the bar goes to
        // 0.95. Once the timer reaches 1 the share is whole, which lets the exact comparison with
        // 1 end the loop.
        progressBar->setFillAmount(lerp(progressBar->fillAmount(), 1.0f, clamp01(timer_)));
    }
    load->allowActivation = true;
}

void LoadingSceneManager::followLoad(float progress) {
    if (!progressBar) return;
    timer_ += Time::delta();
    const float fill = progressBar->fillAmount();
    if (progress < SceneLoad::readyProgress) {
        progressBar->setFillAmount(lerp(fill, progress, clamp01(timer_)));
        // Having caught up with the reported progress, the bar starts its next stretch slowly
        // again.
        if (progressBar->fillAmount() >= progress) timer_ = 0;
    } else {
        progressBar->setFillAmount(lerp(fill, 1.0f, clamp01(timer_)));
    }
}

// Both strings are taken by value because the routine goes on after the call that passed them has
// returned.
Routine ModeSelect::LoadDevice(String newDevice, String loadscene) {
    Stereo::loadDevice(newDevice);
    co_await nextFrame();
    Stereo::setEnabled(true);
    if (const Ref<SceneMgr> scenes = SceneMgr::instance()) scenes->LoadScene(loadscene);
}

}  // namespace vq::app::task_runner
