#pragma once

#include "common/gaze/input_module.h"

namespace vq::app::stage_menu {

/// The gaze and touch module of the stage-menu VR lessons. On a device without a gyroscope a tap clicks only if the
/// finger has not moved since it came down, so that a drag that turns the view presses no button.
class CustomVizoPointerInputModule : public app::CustomVizoPointerInputModule {
protected:
    void releaseMouse(PointerEvent& event) override;

private:
    VQ_EXPOSE(CustomVizoPointerInputModule)
};

}  // namespace vq::app::stage_menu
