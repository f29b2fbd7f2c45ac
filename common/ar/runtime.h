#pragma once

#include "engine/engine.h"

namespace vq::app {

/// Stops the AR runtime's camera component, if the scene has one.
void switchOffArCamera();
/// Before the catalogue loads: selects the handheld modes and plays the scene's transition. False without one.
bool playExitTransition();
/// On a device without a gyroscope, or one named in `notSupported`, switches the AR transition and camera off, so
/// that the view is turned by touch alone. True when it did.
bool switchOffTrackingOnUnsupportedDevice(const List<String>& notSupported);
/// Scales finger movement to the screen: 1920 over its height, as a whole number of at least 1.
float gestureFactor();

namespace ar {

/// Starts the AR runtime in handheld AR, and keeps the device camera focusing.
class MainManager : public Component {
public:
    static inline Ref<MainManager> instance;
    Ref<ArTransition> transitionManager;

private:
    void wake() override { instance = this; }
    void start() override;
    void onDestroy() override { Ar::removeCallbacks(this); }
    void OnCalderStarted();
    void OnPaused(bool paused);

    VQ_EXPOSE(MainManager, transitionManager)
};

}  // namespace ar

/// Has no behaviour; scenes may carry it.
class ArObjectTrackingManager : public Component {
    VQ_EXPOSE(ArObjectTrackingManager)
};

}  // namespace vq::app
