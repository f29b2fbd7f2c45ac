#include "engine/xr/gaze_onset.h"

#include <deque>

#include "engine/core/frame_hook.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/sensors.h"

namespace vq {
namespace {

constexpr float fingerMovePixels = 2;  // a frame; less is a finger at rest

struct Sample {
    double time;
    Quat pose;  // the whole rotation: lessons that add up rates turn the view even where the line of sight stays
};

struct History {
    std::deque<Sample> samples;  // the device's line of sight, the newest last
    double lastFingerMove = -1e9;
    List<String> chosen;
};

History& history() {
    static History kept;
    return kept;
}

void sampleGaze() {
    History& kept = history();
    const double now = Time::unscaledNow();
    kept.samples.push_back({now, Motion::orientation()});
    while (kept.samples.size() > 2 && kept.samples[1].time < now - GazeOnset::recentSeconds) kept.samples.pop_front();
    for (const Touch& touch : Input::touches()) {
        if (touch.delta.length() >= fingerMovePixels) kept.lastFingerMove = now;
    }
}

// After the sensors, so that a turn fed for this frame counts in it.
const FrameHook gazeHook(Stage::Input, sampleGaze, 10);

}  // namespace

bool GazeOnset::gazeMoved() {
    const History& kept = history();
    const double now = Time::unscaledNow();
    if (kept.lastFingerMove >= now - recentSeconds) return true;
    if (kept.samples.empty()) return false;
    const Quat latest = kept.samples.back().pose;
    for (const Sample& sample : kept.samples) {
        if (angleBetween(sample.pose, latest) >= turnDegrees) return true;
    }
    return false;
}

Ref<Node> GazeOnset::rest(Ref<Node> met) {
    if (met != target_) {
        target_ = met;
        movedOnto_ = false;
    }
    if (met && !movedOnto_) movedOnto_ = gazeMoved();
    return movedOnto_ ? met : Ref<Node>();
}

void GazeOnset::chose(const Node& target) {
    History& kept = history();
    // Only a turn after the choice moves the gaze onto what comes next, however soon the choice came.
    kept.samples.clear();
    kept.lastFingerMove = -1e9;
    kept.chosen.add(target.path());
    logInfo("The gaze chose {}", kept.chosen.last());
}

int64_t GazeOnset::choices() { return history().chosen.size(); }

const List<String>& GazeOnset::chosen() { return history().chosen; }

const String& GazeOnset::lastChoice() {
    static const String none;
    return history().chosen.empty() ? none : history().chosen.last();
}

}  // namespace vq
