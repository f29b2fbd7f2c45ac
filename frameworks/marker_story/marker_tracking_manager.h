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
    void wake() override;
    void start() override;
    void onDestroy() override;

private:
    VQ_EXPOSE(MarkerTrackingManager, arCam, MarkerTrackableBehaviour, StoryList, Intro, TargetContentShow)
};

}  // namespace vq::app
