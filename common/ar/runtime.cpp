/*
 * The free functions look up the scene's camera or transition at each call and put up with a scene
 * that lacks one. The manager starts the runtime and asks for continuous focus at each start and
 * each resume.
 */
#include "common/ar/runtime.h"

namespace vq::app {

void switchOffArCamera() {
    if (const Ref<ArCamera> camera = ArCamera::current()) camera->setEnabled(false);
}

bool playExitTransition() {
    ArTransition::fullScreen = true;
    const Ref<ArTransition> transition = findComponent<ArTransition>();
    if (transition) transition->play(false);
    return bool(transition);
}

// The division is whole: a height of 960 gives 2, 1080 gives 1, and 2160 gives 0, which is raised
// to 1. The inner maximum keeps a height of 0 from dividing.
float gestureFactor() { return static_cast<float>(std::max(1, 1920 / std::max(1, Screen::height()))); }

void ar::MainManager::start() {
    Ar::initialize();
    ArTransition::fullScreen = true;
    transitionManager->play(true);
    Ar::onStarted({this, &MainManager::OnCalderStarted});
    Ar::onPaused({this, &MainManager::OnPaused});
    logInfo("Start Calder ----");
}

void ar::MainManager::OnCalderStarted() {
    logInfo("OnCalderStarted --------------");
    Ar::setFocusMode(FocusMode::ContinuousAuto);
}

void ar::MainManager::OnPaused(bool paused) {
    if (!paused) Ar::setFocusMode(FocusMode::ContinuousAuto);
}

}  // namespace vq::app

namespace vq::app {

bool switchOffTrackingOnUnsupportedDevice(const List<String>& notSupported) {
    logInfo(Device::name());
    if (Gyroscope::isSupported() && !notSupported.contains(Device::name())) return false;
    logInfo("자이로 또는 칼더를 지원하지 않는 기기입니다.");
    const Ref<ArTransition> transition = findComponent<ArTransition>();
    const Ref<ArCamera> camera = findComponent<ArCamera>();
    if (transition) transition->setEnabled(false);
    if (camera) camera->setEnabled(false);
    if (!transition || !camera) logInfo("동작 중 오류 발생");
    // The result tells of the device alone and is true even where there was nothing to switch off.
    return true;
}

}  // namespace vq::app
