/*
 * Compares the head's turn since the last gaze choice with each new entry in the gaze's list of
 * choices, and keeps a sentence for each that came without a turn or a finger. The first frame
 * only takes a baseline; later frames judge new entries, then start measuring afresh from the
 * present pose.
 */
#include "tools/drive/still_gaze.h"

#include <algorithm>
#include <utility>

#include "engine/core/format.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/device/sensors.h"
#include "engine/xr/gaze_onset.h"

namespace vq {
namespace {

constexpr float fingerMovePixels = 2;  // a frame, as the gaze's own onset counts it

}  // namespace

void StillGaze::restart() {
    *this = {};
    // Takes the baseline at once, so choices already listed are never judged.
    frame();
}

void StillGaze::frame() {
    const Quat pose = Motion::orientation();
    const List<String>& chosen = GazeOnset::chosen();
    if (!started_) {
        started_ = true;
        seenChoices_ = chosen.size();
        restingPose_ = pose;
        return;
    }
    // The largest angle counts, not the present one: a turn of 2 degrees and back still excuses
    // the next choice.
    turned_ = std::max(turned_, angleBetween(restingPose_, pose));
    bool touched = false;
    for (const Touch& touch : Input::touches()) {
        touched = true;
        fingerMoved_ = fingerMoved_ || touch.delta.length() >= fingerMovePixels;
    }
    // Marks this frame's first new entry, so the same choice repeated in a later frame is still
    // judged.
    const int64_t before = seenChoices_;
    for (; seenChoices_ < chosen.size(); ++seenChoices_) {
        const String& choice = chosen[int(seenChoices_)];
        // One dwell may be told twice in its frame: by the pointer and by what it chose for.
        if (seenChoices_ > before && choice == chosenBefore_) continue;
        if (!touched && !fingerMoved_ && turned_ < turnDegrees) {
            faults_.add(chosenBefore_.empty()
                            ? "a still gaze chose " + choice + ", with the head at rest and nothing chosen before"
                            : formatText("a still gaze chose {0}, with the head at rest since it chose {1} {2:F1} s "
                                         "before",
                                         choice, chosenBefore_, Time::unscaledNow() - chosenAt_));
        }
        chosenBefore_ = choice;
        chosenAt_ = Time::unscaledNow();
        restingPose_ = pose;
        turned_ = 0;
        fingerMoved_ = false;
    }
}

// Leaves the list empty, so each fault is handed out once.
List<String> StillGaze::takeFaults() { return std::exchange(faults_, {}); }

}  // namespace vq
