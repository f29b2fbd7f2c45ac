#pragma once

#include "engine/engine.h"

namespace vq::app::m210001010 {

/// The lesson's activity menu, and the way back to it from each activity.
class ActivityMenu_m210001010 : public Component {
public:
    /// One of the lesson's own scenes; an unknown name changes nothing.
    void Open(const String& scene) {
        if (Scenes::canLoad(scene)) Scenes::load(scene);
    }

    VQ_EXPOSE(ActivityMenu_m210001010, Open)
};

}  // namespace vq::app::m210001010
