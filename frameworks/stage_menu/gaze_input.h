#pragma once

#include "common/gaze/input_module.h"

namespace vq::app::stage_menu {

/// The gaze and touch module of the stage-menu VR lessons. On a device without a gyroscope a tap clicks only if the
/// finger has not moved since it came down, so that a drag that turns the view presses no button. While a finger is
/// down the gaze stands still: its dwell, and the ring that shows it, go on from where they were once it is lifted.
class CustomVizoPointerInputModule : public app::CustomVizoPointerInputModule {
public:
    CustomVizoPointerInputModule() { fingerHoldsGaze = true; }

protected:
    void releaseMouse(PointerEvent& event) override;

private:
    VQ_EXPOSE(CustomVizoPointerInputModule)
};

}  // namespace vq::app::stage_menu
