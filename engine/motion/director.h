#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/motion/animation_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_rules.h"

namespace vq {

class Puppet;

/// Plays a timeline: keys, nodes shown for a while, sounds and calls. It can be awaited.
///
///     Director:
///       length: 6
///       keys: {Ball.y: {0: 3, 2: 0}}
///       active: {Arrow: [1, 4]}
///       sounds: {0: Intro}
///       events: {5: Lesson.OnLanded}
///
/// At its end it stops and leaves the last pose. Switching its node off stops it too.
///
///     director->ended += {this, [this] { buttonNext->show(); }};  // not when hidden, stopped or rewound
class Director : public Component, public PackChecked {
public:
    /// The timeline written in place; the fields are those of `AnimationClip`.
    float length = -1;
    Ease ease = Ease::Linear;
    Value keys, active, sounds, events;

    bool loop = false;
    bool playOnEnable = false;
    double initialTime = 0;  ///< where `play` begins, in seconds
    float speed = 1;         ///< 0 holds it, still playing
    /// Raised whenever it stops after playing, at its end or by `stop`.
    Event<> stopped;
    /// Raised only when it has played to its own end, after `stopped`; never when it loops.
    Event<> ended;

    /// The asset that plays in place of the written one; may be empty.
    Shared<Timeline> timeline() const { return timeline_; }
    /// Stops without raising `stopped`.
    void setTimeline(Shared<Timeline> timeline);

    /// From `initialTime`, or from where it was paused or put.
    void play();
    void pause();
    void stop();
    /// Writes the pose at `time` now, without sounds or events.
    void evaluate();

    bool isPlaying() const { return mode_ == Mode::Playing; }
    bool isPaused() const { return mode_ == Mode::Paused; }
    bool isDone() const { return mode_ == Mode::Stopped; }
    double duration();
    double time() const { return time_; }
    /// How often it has played to its own end: a wait for the next end compares this.
    int endings() const { return endings_; }
    /// Jumps; the sounds and events in between are skipped.
    void setTime(double seconds);

    /// What is wrong with its timeline.
    List<String> findMistakes() override;

    VQ_EXPOSE(Director, length, ease, keys, active, sounds, events, timeline, setTimeline, loop, playOnEnable,
              initialTime, speed, stopped, ended, play, pause, stop, evaluate)

private:
    enum class Mode { Stopped, Playing, Paused };

    void onEnable() override;
    void onDisable() override;
    void advance(float seconds);
    void finish();
    Shared<Timeline> current();
    Puppet& puppet();

    Shared<Timeline> timeline_, written_;
    std::shared_ptr<Puppet> puppet_;
    Mode mode_ = Mode::Stopped;
    double time_ = 0;
    int visit_ = 0, endings_ = 0;
    bool placed_ = false, fresh_ = true;
};

}  // namespace vq
