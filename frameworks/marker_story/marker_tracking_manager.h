#pragma once

#include "common/ar/cam_zoom_rotation.h"
#include "common/flow/bases.h"

namespace vq::app {

/// Pairs each marker with its story: the marker that the orbit camera opens plays its story from the beginning and
/// every other story stops; closing the content stops them all.
class MarkerTrackingManager : public Component {
public:
    Ref<ArCamZoomRotation> arCam;
    List<Ref<ImageTarget>> MarkerTrackableBehaviour;
    List<Ref<StoryPlay>> StoryList;  ///< `StoryList[i]` is the story of `MarkerTrackableBehaviour[i]`
    Ref<StoryPlay> Intro;            ///< played when the lesson starts, if set

    /// `marker` is the one whose content opened, or empty when the pupil closed it.
    virtual void TargetContentShow(Ref<ImageTarget> marker);

protected:
    /// Just after the story of `marker` has started, before the stories after it stop.
    virtual void StoryStarted(Ref<ImageTarget> /*marker*/) {}

    void wake() override;
    void start() override;
    void onDestroy() override;

private:
    VQ_EXPOSE(MarkerTrackingManager, arCam, MarkerTrackableBehaviour, StoryList, Intro, TargetContentShow)
};

/// The same, with the lesson's opening narration: once per run, 1.5 s after a marker's content opens, with its panel
/// up while it speaks. Later opens only let the panel go again. A story's narration cuts it short.
class OpeningMarkerTrackingManager : public MarkerTrackingManager {
public:
    Shared<AudioClip> Firstnaration;
    Ref<AudioSource> NarAudiosource;
    Ref<CanvasGroup> FirstCanvasgroup;
    bool OneTime = true;  ///< the opening narration is still to come

protected:
    void StoryStarted(Ref<ImageTarget>) override { run(coFirstnarPlay(Firstnaration)); }
    Routine coFirstnarPlay(Shared<AudioClip> narration);
    /// Whether a story's narration panel shows.
    bool storySpeaks() const;

private:
    VQ_EXPOSE(OpeningMarkerTrackingManager, Firstnaration, NarAudiosource, FirstCanvasgroup, OneTime)
};

}  // namespace vq::app
