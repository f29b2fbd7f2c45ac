#pragma once

#include "engine/engine.h"

namespace vq::app {

/// Probes the internet every two seconds while it is enabled, and shows a popup while that fails.
class VR_InternetConnectionChecker : public Component {
public:
    Ref<Node> objWifiPopup;

private:
    void onEnable() override { run(keepProbing()); }
    void onDisable() override { stopAllRoutines(); }
    Routine keepProbing();
    Routine probe();

    bool disconnected = false;

    VQ_EXPOSE(VR_InternetConnectionChecker, objWifiPopup)
};

}  // namespace vq::app
