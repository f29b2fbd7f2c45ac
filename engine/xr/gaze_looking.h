#pragma once

namespace vq {

/// Whether a gaze input asked its `GazeOnset` what it rests on within `GazeOnset::recentSeconds`: a gaze looks for
/// something to choose. For those who watch the gaze from outside, as the test driver does.
bool gazeIsLooking();

}  // namespace vq
