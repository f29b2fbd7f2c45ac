#pragma once

#include <random>

#include "tools/drive/hand.h"

namespace vq {

/// A pupil who tries anything. The same seed gives the same play; the application's own randomness is left alone.
class Monkey {
public:
    static constexpr float dwellSeconds = 3;  ///< of a gaze
    /// That a gaze mode is given to choose with a still head, right after a gaze choice or when a new screen comes.
    static constexpr float stillSeconds = 6;

    /// What it does besides touching. Each is given a random number or a node, and fails quietly.
    struct Tricks {
        std::function<void(Ref<Node>)> gaze;
        std::function<void(unsigned)> changeMarker;
        std::function<void()> back;
        std::function<void(float seconds)> wait;
        /// Checks the screen as the act left it, before the moment passes.
        std::function<void()> look;
    };

    Monkey(unsigned seed, Hand& hand, Tricks tricks);

    /// Does one thing, and lets a moment pass.
    void act();

private:
    float between(float low, float high);
    Vec2 anyPoint();
    /// A control or a collider; empty if there is none.
    Ref<Node> anyTarget(bool inViewOnly);
    /// In a gaze mode, now and then, after a gaze choice or at a new screen: `stillSeconds` with the head at rest.
    void holdStillAtTimes();

    std::mt19937 random_;
    Hand& hand_;
    Tricks tricks_;
    int64_t choicesSeen_;
    String screenSeen_;  // the paths of the visible targets at the last act in a gaze mode
};

}  // namespace vq
