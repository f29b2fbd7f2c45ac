#include "engine/xr/gaze_onset.h"

#include <span>
#include <utility>
#include <vector>

#include "engine/core/frame_hook.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/sensors.h"
#include "engine/xr/gaze_looking.h"

namespace vq {
namespace {

constexpr float fingerMovePixels = 2;  // a frame; less is a finger at rest

struct Sample {
    double time;
    Quat pose;  // the whole rotation: lessons that add up rates turn the view even where the line of sight stays
};

struct History {
    /// The device's line of sight, the newest last, from `oldest` on. Those before it are let go together once they are
    /// as many as those kept, so a frame moves a few samples now and then rather than allocating.
    std::vector<Sample> samples;
    size_t oldest = 0;
    double lastFingerMove = -1e9;
    double lastAsked = -1e9;
    /// The touches read at a frame's start are those of the frame before: after a choice, those of the choice's frame,
    /// which came before it.
    bool touchesBeforeChoice = false;
    List<String> chosen;

    std::span<const Sample> recent() const { return std::span(samples).subspan(oldest); }
    void clear() {
        samples.clear();
        oldest = 0;
    }
};

History& history() {
    static History kept;
    return kept;
}

void sampleGaze() {
    History& kept = history();
    const double now = Time::unscaledNow();
    kept.samples.push_back({now, Motion::orientation()});
    while (kept.samples.size() - kept.oldest > 2 && kept.samples[kept.oldest + 1].time < now - GazeOnset::recentSeconds)
        ++kept.oldest;
    if (kept.oldest >= kept.samples.size() - kept.oldest) {
        kept.samples.erase(kept.samples.begin(), kept.samples.begin() + std::ptrdiff_t(kept.oldest));
        kept.oldest = 0;
    }
    if (std::exchange(kept.touchesBeforeChoice, false)) return;
    for (const Touch& touch : Input::touches()) {
        if (touch.delta.length() >= fingerMovePixels) kept.lastFingerMove = now;
    }
}

// After the sensors, so that a turn fed for this frame counts in it.
const FrameHook gazeHook(Stage::Input, sampleGaze, 10);
// The next run's head starts anew, so a turn is read only from its own samples; the choices made stay told.
const FrameHook forgetTurns(Stage::Shutdown, [] {
    History& kept = history();
    kept.clear();
    kept.lastFingerMove = kept.lastAsked = -1e9;
    kept.touchesBeforeChoice = false;
});

}  // namespace

bool GazeOnset::gazeMoved() {
    const History& kept = history();
    const double now = Time::unscaledNow();
    if (kept.lastFingerMove >= now - recentSeconds) return true;
    const std::span<const Sample> samples = kept.recent();
    if (samples.empty()) return false;
    const Quat latest = samples.back().pose;
    for (const Sample& sample : samples) {
        if (angleBetween(sample.pose, latest) >= turnDegrees) return true;
    }
    return false;
}

Ref<Node> GazeOnset::rest(Ref<Node> met) {
    history().lastAsked = Time::unscaledNow();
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
    kept.clear();
    kept.lastFingerMove = -1e9;
    kept.touchesBeforeChoice = true;
    kept.chosen.add(target.path());
    logInfo("The gaze chose {}", kept.chosen.last());
}

bool gazeIsLooking() {
    const double now = Time::unscaledNow();
    return history().lastAsked >= now - GazeOnset::recentSeconds && history().lastAsked <= now;
}

int64_t GazeOnset::choices() { return history().chosen.size(); }

const List<String>& GazeOnset::chosen() { return history().chosen; }

const String& GazeOnset::lastChoice() {
    static const String none;
    return history().chosen.empty() ? none : history().chosen.last();
}

}  // namespace vq
