/*
 * Listens to the orbit camera for opened and closed content and passes it on to the stories,
 * playing the matching one and stopping the rest. The opening variant hooks in just after a story
 * starts and speaks its own narration until that ends or a story's panel shows.
 */
#include "frameworks/marker_story/marker_tracking_manager.h"

#include "frameworks/marker_story/marker_story.h"

namespace vq::app {

void MarkerTrackingManager::wake() {
    if (!arCam) arCam = ArCamZoomRotation::Instance();
    // `onDestroy` removes this same pair of object and method.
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
        // Without the test for an empty `marker`, closing the content would match an empty entry
        // in the list and play its story.
        if (marker && MarkerTrackableBehaviour[i] == marker) {
            StoryList[i]->Play();
            StoryStarted(marker);
        } else
            StoryList[i]->Stop();
    }
}

bool OpeningMarkerTrackingManager::storySpeaks() const {
    for (const Ref<StoryPlay>& story : StoryList) {
        const Ref<MarkerStory> told = story ? story.as<MarkerStory>() : Ref<MarkerStory>();
        const Ref<ContentUIPanel> panel = told ? told->UIPanel : Ref<ContentUIPanel>();
        // A panel still fading counts as showing, as its alpha is above 0.
        if (panel && panel->textGroup && panel->textGroup->node().activeInHierarchy() && panel->textGroup->alpha() > 0)
            return true;
    }
    return false;
}

Routine OpeningMarkerTrackingManager::coFirstnarPlay(Shared<AudioClip> narration) {
    co_await seconds(1.5f);
    NarAudiosource->setClip(narration);
    // Tested after the delay, so of two opens within 1.5 s the first to get here speaks.
    if (OneTime) {
        NarAudiosource->play();
        tween::fade(FirstCanvasgroup, 1, 0.5f);
        OneTime = false;
    }
    co_await until([this] { return !NarAudiosource->isPlaying() || storySpeaks(); });
    if (!storySpeaks()) {
        tween::fade(FirstCanvasgroup, 0, 0.5f);
        co_return;
    }
    // A story's words came while the opening spoke, on a climate chosen before it began: it gives way at once, as
    // its panel stands in the same band at the foot of the screen.
    NarAudiosource->stop();
    // A fade-in still running would raise the alpha again after it is set to 0.
    tween::kill(FirstCanvasgroup);
    FirstCanvasgroup->setAlpha(0);
}

}  // namespace vq::app
