#include "frameworks/marker_story/marker_tracking_manager.h"

namespace vq::app {

void MarkerTrackingManager::wake() {
    if (!arCam) arCam = ArCamZoomRotation::Instance();
    arCam->imageTargetEvent.add({this, &MarkerTrackingManager::TargetContentShow});
}

void MarkerTrackingManager::start() {
    if (Intro) Intro->Play();
}

void MarkerTrackingManager::onDestroy() {
    if (arCam) arCam->imageTargetEvent.remove({this, &MarkerTrackingManager::TargetContentShow});
}

void MarkerTrackingManager::TargetContentShow(Ref<ImageTarget> marker) {
    for (int i = 0; i < MarkerTrackableBehaviour.size(); ++i) {
        if (!StoryList.hasIndex(i) || !StoryList[i]) {
            logWarning("No story for marker {0}", i);
            continue;
        }
        if (marker && MarkerTrackableBehaviour[i] == marker) {
            StoryList[i]->Play();
            StoryStarted(marker);
        } else
            StoryList[i]->Stop();
    }
}

Routine OpeningMarkerTrackingManager::coFirstnarPlay(Shared<AudioClip> narration) {
    co_await seconds(1.5f);
    NarAudiosource->setClip(narration);
    if (OneTime) {
        NarAudiosource->play();
        tween::fade(FirstCanvasgroup, 1, 0.5f);
        OneTime = false;
    }
    co_await until([this] { return !NarAudiosource->isPlaying(); });
    tween::fade(FirstCanvasgroup, 0, 0.5f);
}

}  // namespace vq::app
