/*
 * Fades a black overlay in and out around scene changes and loads the next scene from the lesson's
 * package while the screen is black. A manager wakes black, settles the begun flag by the lesson's
 * rule and starts its fade-in; a later fade-out ends in ChangeScene(), which activates the new
 * scene, where another manager takes over. m_isFading makes the waiting forms queue behind a
 * running fade. The scene list and the pending stereo switch are kept per lesson outside the
 * manager, so they outlast the scene change. A failed load fades the old scene back in.
 */
#include "frameworks/viewer_scene/fade_manager.h"

#include "common/return_rule.h"
#include "shell/core/package_store.h"

namespace vq::app::viewer_scene {
namespace {

/// The scenes of each lesson's package in their order, as the last scene change read them.
PerLesson<List<String>> packageScenes;
/// A scene change asks for the stereo switch; the new scene's manager runs it, since the old one goes with its scene.
PerLesson<bool> switchPending;

// Opens the package and refills the scene list from it. The caller must unload what it gets. On
// null the list is left as it was, since it is cleared only after the package has opened.
Shared<Package> openLessonPackage() {
    const String path = PackageStore::packagePath(RunningLesson::code());
    if (!Files::exists(path)) {
        logError("Stereo viewer: no package at {0}", path);
        return nullptr;
    }
    const Shared<Package> package = Package::open(path);
    if (!package) return nullptr;
    packageScenes->clear();
    // Names are kept without folders and extension, the form in which the active scene's name is
    // looked up.
    for (const String& each : package->scenePaths()) packageScenes->add(Paths::stem(each));
    return package;
}

}  // namespace

String sceneNameOf(StringView request) { return Paths::stem(request); }

int ScreenFadeManager::sceneNumberOf(StringView scene) {
    if (packageScenes->empty()) {
        // Only the names are needed here, so the package is released at once. If it cannot be
        // opened the list stays empty, and the next call tries again.
        if (const Shared<Package> package = openLessonPackage()) package->unload();
    }
    return packageScenes->indexOf(String(scene));
}

void ScreenFadeManager::wake() {
    const ViewerLesson& lesson = ViewerLesson::current();
    if (lesson.registers) adopt(this);
    // The flag records that this manager made the change, so onDestroy() lets the screen sleep
    // only if it was this manager that kept it on.
    if (!Device::isScreenKeptOn()) {
        Device::keepScreenOn();
        keptScreenOn_ = true;
    }
    m_isFading = false;
    // The scene starts covered, so nothing shows before the fade-in runs from alpha 1 to 0.
    setAlpha(1);

    const String scene = Scenes::activeName();
    const bool isOpening = scene == ViewerLesson::introScene || lesson.isModeScene(scene);
    switch (lesson.rule) {
        case BegunRule::ClearedInIntro:
            if (isOpening) *GlobalVariable::gbIsBeginning = false;
            break;
        case BegunRule::SetInContent:
            if (!isOpening && scene != lesson.mainScene) *GlobalVariable::gbIsBeginning = true;
            break;
        case BegunRule::SetFromBuildNumber4:
            // Places count from 0, so the fifth scene in the list is the first to pass; a scene
            // not found gives -1 and does not.
            if (sceneNumberOf(scene) >= 4) *GlobalVariable::gbIsBeginning = true;
            break;
    }

    // The pupil may have turned the head to a button at the side of the last scene: behind the black, this scene's
    // straight ahead comes where the eyes look, as the look on the screen starts from straight ahead in each scene.
    if (*GlobalVariable::gbIsVRMode && !isOpening) Stereo::recenter();

    // Reading the request also clears it, so one scene change causes one switch and a later scene
    // does not repeat it.
    if (std::exchange(*switchPending, false)) run(ChangeCardboard());
    // The mode3D scene is only passed through: with a `next` scene it fades in and Next() moves
    // on; without one, the fade-in itself leads to the main scene.
    if (scene == lesson.mode3D) {
        if (*lesson.next) {
            run(WaitForFadeIn(false, String()));
            run(Next());
        } else if (lesson.fadeInBlackens) {
            FadeIn(true, lesson.mainScene);
        } else {
            run(WaitForFadeIn(true, String(lesson.mainScene)));
        }
        return;
    }
    if (scene == lesson.modeVR && lesson.vrSceneSwitchesDevice) run(ChangeCardboard());
    if (lesson.fadeInBlackens) {
        FadeIn(false, String());
    } else {
        run(WaitForFadeIn(false, String()));
    }
}

void ScreenFadeManager::onDestroy() {
    if (std::exchange(keptScreenOn_, false)) Device::letScreenSleep();
}

void ScreenFadeManager::setAlpha(float alpha) {
    if (m_fadeMaterial) m_fadeMaterial->color = Color(0, 0, 0, alpha);
}

void ScreenFadeManager::FadeIn(bool startFadeOut, String changeSceneName) {
    if (ViewerLesson::current().fadeInBlackens) setAlpha(1);
    run(WaitForFadeIn(startFadeOut, std::move(changeSceneName)));
}

// Looks at the flag once a frame until the running fade has ended. The -1 tells the shared routine
// that the scene is given by name, not by number.
Routine ScreenFadeManager::WaitForFadeIn(bool startFadeOut, String changeSceneName) {
    while (m_isFading) co_await nextFrame();
    co_await FadeInUpdate(startFadeOut, std::move(changeSceneName), -1);
}

Routine ScreenFadeManager::WaitForFadeIn(bool startFadeOut, int sceneNumber) {
    while (m_isFading) co_await nextFrame();
    co_await FadeInUpdate(startFadeOut, String(), sceneNumber);
}

Routine ScreenFadeManager::WaitForFadeOut(String changeSceneName) {
    while (m_isFading) co_await nextFrame();
    co_await FadeOutUpdate(std::move(changeSceneName), -1);
}

Routine ScreenFadeManager::WaitForFadeOut(int sceneNumber) {
    while (m_isFading) co_await nextFrame();
    co_await FadeOutUpdate(String(), sceneNumber);
}

/// Runs from `from` to `to` alpha over `m_fadeTime`, one step at the end of each frame.
Routine ScreenFadeManager::fadeTo(float from, float to) {
    Color nowFadeColor(0, 0, 0, from);
    // With m_fadeTime 2, a fade from 1 to 0 has alpha 0.75 after half a second, as 0.5 / 2 is a
    // quarter of the way. The clamp stops a long last frame from overshooting. At a fade time of 0
    // the loop is skipped and the final setAlpha() does it all.
    for (float elapsed = 0; elapsed < m_fadeTime;) {
        co_await endOfFrame();
        elapsed += Time::delta();
        nowFadeColor.a = lerp(from, to, clamp01(elapsed / m_fadeTime));
        if (m_fadeMaterial) m_fadeMaterial->color = nowFadeColor;
    }
    setAlpha(to);
}

Routine ScreenFadeManager::FadeInUpdate(bool startFadeOut, String changeSceneName, int sceneNumber) {
    m_isFading = true;
    co_await fadeTo(1, 0);
    if (startFadeOut) {
        co_await seconds(m_fadeWaitTime);
        // m_isFading has stayed true through the clear pause, so no queued fade can slip in
        // between. For the same reason this starts FadeOutUpdate() directly: WaitForFadeOut()
        // would wait for a flag that nobody clears.
        run(FadeOutUpdate(std::move(changeSceneName), sceneNumber));
        co_return;
    }
    co_await endOfFrame();
    m_isFading = false;
    OnFadeInComplete();
}

Routine ScreenFadeManager::FadeOutUpdate(String changeSceneName, int sceneNumber) {
    m_isFading = true;
    co_await fadeTo(0, 1);
    // Cleared before the scene change, since the fade-in that brings the scene back after a
    // failure waits for this flag.
    m_isFading = false;

    if (sceneNumber >= 0) {
        if (sceneNumber == 0) co_return;
        // Called only to fill the list; the number it returns is not used.
        if (packageScenes->empty()) sceneNumberOf("");
        // With five scenes, 1 to 4 can be loaded; 5 is logged and the present scene fades back in.
        if (sceneNumber >= packageScenes->size()) {
            logError("Stereo viewer: the package has no scene {0}", sceneNumber);
            run(WaitForFadeIn(false, String()));
            co_return;
        }
        changeSceneName = (*packageScenes)[sceneNumber];
    }
    if (changeSceneName.empty()) co_return;

    // A request by name carries -1 here and always switches the device; a request by number does
    // so only if the lesson asks for it.
    const bool switches = sceneNumber < 0 || ViewerLesson::current().numberSwitchesDevice;
    const bool changed = co_await ChangeScene(std::move(changeSceneName), switches);
    if (changed) co_return;
    // The pupil sees the scene again rather than a black screen for good.
    run(WaitForFadeIn(false, String()));
    // After a failure no new scene comes to run the pending switch, so it runs here.
    if (switches) run(ChangeCardboard());
}

// Loads with activation held back, then lets the scene in. True means that activation was allowed,
// not that the new scene is already running.
Task<bool> ScreenFadeManager::ChangeScene(String changeSceneName, bool switchesAfter) {
    co_await nextFrame();
    const Shared<Package> package = openLessonPackage();
    if (!package || package->scenePaths().empty()) {
        if (package) package->unload();
        logError("Stereo viewer: the lesson's package is missing, broken or holds no scenes");
        co_return false;
    }
    const String scene = sceneNameOf(changeSceneName);
    logInfo("Start : " + scene);
    sceneAO = Scenes::canLoad(scene) ? Scenes::loadInBackground(scene) : nullptr;
    if (!sceneAO) {
        package->unload();
        logError("Stereo viewer: the package holds no scene {0}", scene);
        co_return false;
    }
    // Keeps the old scene, under its black overlay, until the load is ready, the package is
    // unloaded and a further second has passed.
    sceneAO->allowActivation = false;
    if (const Ref<Node> holder = findNode("CKessaPlay")) holder->trySend("OnKessaPlay");
    co_await Scenes::holdWhenReady(sceneAO);
    package->unload();
    co_await seconds(1);
    *switchPending = switchesAfter;
    // The switch request is stored just before this, after every failing exit, so a failed load
    // leaves none behind for a later scene.
    sceneAO->allowActivation = true;
    co_return true;
}

Routine ScreenFadeManager::ChangeCardboard() {
    // The mode is read after this frame, so a change made during it still counts. Another frame
    // passes between loading the device and enabling stereo.
    co_await nextFrame();
    Stereo::loadDevice(*GlobalVariable::gbIsVRMode ? "cardboard" : "none");
    co_await nextFrame();
    Stereo::setEnabled(true);
}

Routine ScreenFadeManager::Next() {
    // Counted from wake(), alongside the fade-in: with a 2 second fade, about 3 seconds of clear
    // view remain. A slower fade-in is still waited for by WaitForFadeOut().
    co_await seconds(5);
    run(WaitForFadeOut(String(ViewerLesson::current().next)));
}

// Acts at once, without a fade; with None the lesson simply goes on.
void ScreenFadeManager::DelayQuit() {
    switch (ViewerLesson::current().quit) {
        case QuitForm::None: break;
        case QuitForm::LogAndQuit:
            logInfo("Application Exit");
            Application::quit();
            break;
        case QuitForm::ExitRule: leaveLesson(); break;
    }
}

}  // namespace vq::app::viewer_scene
