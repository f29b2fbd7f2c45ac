#pragma once

#include "frameworks/phase_scene/pelzo_scene.h"

namespace vq::app::phase_scene {

/// Raises "OnEvent_3DPicking" with the model that is touched.
class PelzoARManager : public Component {
public:
    static inline Ref<PelzoARManager> Instance;

    bool Enable3DPicking = false;

private:
    void wake() override { Instance = this; }
    void update() override;

    VQ_EXPOSE(PelzoARManager, Enable3DPicking)
};

/// On an image target: raises "OnDetectedMarker" and "OnLostMarker" with the target's tag.
class PelzoImageTrackedEventHandler : public Component {
public:
    Ref<PelzoObjectTag> ObjectTag;

    virtual void onStatusChanged(TrackingStatus previous, TrackingStatus now);

protected:
    void start() override;
    void onDestroy() override;

    Ref<ImageTarget> trackable_;

    VQ_EXPOSE(PelzoImageTrackedEventHandler)
};

}  // namespace vq::app::phase_scene
