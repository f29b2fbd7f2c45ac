#pragma once

#include "engine/engine.h"

namespace vq::app {

/// Probes the internet every two seconds while it is enabled, and shows a popup while that fails.
class VR_InternetConnectionChecker : public Component {
public:
    Ref<Node> objWifiPopup;
    bool hidesPopupWhenDisabled = false;  ///< else a popup on show stays after the checker has stopped

private:
    void onEnable() override { run(keepProbing()); }
    void onDisable() override;
    Routine keepProbing();
    Routine probe();

    bool disconnected = false;

    VQ_EXPOSE(VR_InternetConnectionChecker, objWifiPopup, hidesPopupWhenDisabled)
};

}  // namespace vq::app
