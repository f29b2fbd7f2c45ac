#pragma once

#include "engine/core/basics.h"
#include "engine/core/list.h"
#include "engine/core/rotation.h"

namespace vq {

/// Watches every gaze choice (`GazeOnset::chose`) for one that the head did not turn for: a pupil who holds the head
/// still must never choose anything. A turn of `turnDegrees` or more since the previous gaze choice (or since the
/// watch began, for the first) counts, and so does a finger that dragged on the screen, which turns the view in a
/// window; a choice made while a finger touches the screen is the finger's, not the gaze's.
class StillGaze {
public:
    static constexpr float turnDegrees = 1.5f;

    /// Once a frame, after it ran.
    void frame();
    /// The still choices since the last call, a sentence each.
    List<String> takeFaults();
    /// Forgets what was chosen and how the head was held: the watch begins again.
    void restart();

private:
    bool started_ = false;
    int64_t seenChoices_ = 0;
    Quat restingPose_;
    float turned_ = 0;  // degrees, most since the resting pose
    bool fingerMoved_ = false;
    String chosenBefore_;
    double chosenAt_ = 0;  // unscaled seconds
    List<String> faults_;
};

}  // namespace vq
