#pragma once

#include "engine/scene/node.h"

namespace vq {

/// Keeps a resting gaze from choosing. A dwell runs on a target only once the gaze has moved onto it: a target that
/// appears, moves or wakes under a gaze that stays still waits until the pupil turns the device or drags the view.
/// Every gaze input asks one of these what it rests on, and reports the dwells it completes.
class GazeOnset {
public:
    /// Once a frame, with what the gaze meets that it could choose (empty for nothing). Gives it back while the gaze
    /// counts as resting on it, else nothing.
    Ref<Node> rest(Ref<Node> met);
    /// Forgets the present target, which must be moved onto again: for a gaze that would choose it again and again.
    void reset() { *this = {}; }

    /// Whether the pupil moved the gaze lately: turned the device by `turnDegrees` within `recentSeconds` (which also
    /// lets a smoothed camera catch up with the device), or moved a finger on the screen.
    static bool gazeMoved();
    /// A completed dwell: logged, and counted for the tests that hold a still gaze. Turns before it no longer count.
    static void chose(const Node& target);
    static int64_t choices();
    /// The paths of the objects that dwells chose, the first first.
    static const List<String>& chosen();
    /// The path of the last object that a dwell chose; empty before the first.
    static const String& lastChoice();

    static constexpr float turnDegrees = 2.5f;
    static constexpr float recentSeconds = 1;  // unscaled

private:
    Ref<Node> target_;
    bool movedOnto_ = false;
};

}  // namespace vq
