/*
 * Keeps one shared clock. Starting a frame advances the scaled and unscaled times and banks the
 * scaled part for physics; each physics step then withdraws a fixed length until too little is
 * left. While a step is open, the frame delta reads as the step's length, so each step must be
 * closed before ordinary code runs again.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace vq {
namespace {

constexpr double longestFrame = 1.0 / 3;  // after a stall the lesson goes on where it was
constexpr int mostStepsPerFrame = 100;

struct {
    int64_t frame = 0;
    double now = 0, unscaledNow = 0, sceneLoadedAt = 0;
    float delta = 1.0f / 60, unscaledDelta = 1.0f / 60;
    float scale = 1;
    float physicsStep = 0.02f;
    double unsimulated = 0;
    bool inPhysicsStep = false;
} state;

}  // namespace

float Time::delta() { return state.inPhysicsStep ? state.physicsStep : state.delta; }
float Time::unscaledDelta() { return state.unscaledDelta; }
float Time::now() { return static_cast<float>(state.now); }
double Time::preciseNow() { return state.now; }
double Time::unscaledNow() { return state.unscaledNow; }
float Time::sinceSceneLoad() { return static_cast<float>(state.now - state.sceneLoadedAt); }
int64_t Time::frame() { return state.frame; }
float Time::scale() { return state.scale; }
// Negative and NaN scales fail the comparison and become 0.
void Time::setScale(float scale) { state.scale = scale > 0 ? std::min(scale, 100.0f) : 0; }
float Time::physicsStep() { return state.physicsStep; }
void Time::setPhysicsStep(float seconds) { state.physicsStep = seconds > 0.001f ? seconds : 0.001f; }
bool Time::inPhysicsStep() { return state.inPhysicsStep; }

namespace detail {

void Clock::beginFrame(double seconds) {
    // At scale 1 a stall of one second moves game time by 1/3 s, while the unscaled time takes the
    // whole second.
    const double scaled = std::min(seconds, longestFrame) * state.scale;
    ++state.frame;
    state.unscaledDelta = static_cast<float>(seconds);
    state.unscaledNow += seconds;
    state.delta = static_cast<float>(scaled);
    state.now += scaled;
    // Caps the backlog at 100 steps, 2 s at the first step length, so slow physics cannot pile up
    // work without end.
    state.unsimulated = std::min<double>(state.unsimulated + scaled, state.physicsStep * mostStepsPerFrame);
}

bool Clock::beginPhysicsStep() {
    // The tolerance keeps rounding from delaying a step that is due.
    state.inPhysicsStep = state.scale > 0 && state.unsimulated >= state.physicsStep - 1e-7;
    if (state.inPhysicsStep) state.unsimulated -= state.physicsStep;
    return state.inPhysicsStep;
}

void Clock::endPhysicsStep() { state.inPhysicsStep = false; }
void Clock::noteSceneLoad() { state.sceneLoadedAt = state.now; }

}  // namespace detail
}  // namespace vq
