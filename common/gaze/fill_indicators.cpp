/*
 * Shows the input module's dwell time on filled images. The ring follows it in a routine that
 * FillStart() begins and that ends once gazedAt is false; the button reads the same share in
 * update() while it is gazed at.
 */
#include "common/gaze/fill_indicators.h"

#include "common/gaze/input_module.h"

namespace vq::app {

namespace {

// Seconds dwelt over seconds needed: 0.5 of 2 gives 0.25.
float dwellShare() { return CustomVizoPointerInputModule::gazeTimer() / CustomVizoPointerInputModule::gazeSelectTime; }

}  // namespace

void GazeSlider::wake() {
    if (!setUpAtStart) setUp();
}

void GazeSlider::start() {
    if (setUpAtStart) setUp();
}

void GazeSlider::setUp() {
    fillImage = node().get<Image>();
    setAmount(0);
    init = true;
}

void GazeSlider::FillStart() {
    if (!init) return;
    gazedAt = true;
    // A stop and a start between two steps keep the running routine, which then finds gazedAt true
    // again.
    if (!filling_.isRunning()) filling_ = run(followDwell());
}

Routine GazeSlider::followDwell() {
    while (gazedAt) {
        setAmount(dwellShare());
        co_await nextFrame();
    }
    setAmount(0);
}

void GazeButton::restart(bool gazed) {
    gazeStatus = gazed;
    node().get<Image>()->setFillAmount(0);
}

void GazeButton::update() {
    if (gazeStatus) node().get<Image>()->setFillAmount(dwellShare());
}

}  // namespace vq::app
