/*
 * Reads the input state into samples of one shape, so that fingers and the mouse can be followed
 * alike.
 */
#include "engine/ui/pointer_sample.h"

#include "engine/core/input.h"

namespace vq {

PointerSample PointerSample::mouse(int button) {
    PointerSample sample;
    // Keeps mouse ids below the fingers': buttons 0, 1 and 2 give -1, -2 and -3.
    sample.id = -1 - button;
    sample.position = Input::mousePosition();
    sample.pressed = Input::mouseDown(button);
    sample.released = Input::mouseUp(button);
    sample.held = Input::mouseHeld(button);
    return sample;
}

std::vector<PointerSample> PointerSample::all() {
    std::vector<PointerSample> samples;
    for (const auto& touch : Input::touches()) {
        PointerSample sample;
        sample.id = touch.finger;
        sample.position = touch.position;
        sample.pressed = touch.phase == TouchPhase::Began;
        sample.cancelled = touch.phase == TouchPhase::Cancelled;
        // A cancelled finger also counts as released, so whoever waits for the release lets go.
        sample.released = touch.phase == TouchPhase::Ended || sample.cancelled;
        sample.held = !sample.released;
        samples.push_back(sample);
    }
    if (!samples.empty()) return samples;
    const PointerSample button = mouse(0);
    // An idle mouse gives no sample, but the frame of its release still does.
    if (button.pressed || button.held || button.released) samples.push_back(button);
    return samples;
}

}  // namespace vq
