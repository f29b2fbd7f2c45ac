/*
 * Plays a timeline, either an asset or one built from the component's own fields, by moving
 * `time_` and letting a `Puppet` write the pose and run events. `play`, `pause` and `stop` switch
 * the mode and pass the change on to the voices; `advance` acts only while playing. `setTime`
 * changes `visit_`, which tells a running `advance` to drop the rest of its step.
 */
#include "engine/motion/director.h"

#include <algorithm>
#include <cmath>

#include "engine/motion/animated.h"
#include "engine/motion/puppet.h"

namespace vq {

Shared<Timeline> Director::current() {
    if (timeline_) return timeline_;
    // Filled once: fields changed after the first use are not read again.
    if (!written_) {
        written_ = make<Timeline>();
        written_->length = length;
        written_->ease = ease;
        written_->keys = keys;
        written_->active = active;
        written_->sounds = sounds;
        written_->events = events;
    }
    return written_;
}

Puppet& Director::puppet() {
    if (!puppet_) puppet_ = std::make_shared<Puppet>(node());
    return *puppet_;
}

// Binds a puppet of its own, so a check leaves the playing one alone.
List<String> Director::findMistakes() { return Puppet(node()).bind(current()); }

void Director::setTimeline(Shared<Timeline> timeline) {
    if (timeline == timeline_) return;
    if (puppet_) puppet_->tellVoices("stop");
    timeline_ = timeline;
    mode_ = Mode::Stopped;
    setTime(0);
    placed_ = false;
}

void Director::onEnable() {
    startAnimating(*this, [this](float seconds) { advance(seconds); });
    if (playOnEnable) play();
}

void Director::onDisable() {
    stopAnimating(*this);
    stop();
}

void Director::play() {
    if (mode_ == Mode::Paused) puppet().tellVoices("unpause");
    // A time set by hand since the last stop wins over `initialTime`.
    if (mode_ == Mode::Stopped && !placed_) setTime(initialTime);
    mode_ = Mode::Playing;
}

void Director::pause() {
    if (mode_ != Mode::Playing) return;
    mode_ = Mode::Paused;
    puppet().tellVoices("pause");
}

void Director::stop() {
    if (mode_ != Mode::Stopped) puppet().tellVoices("stop");
    finish();
}

void Director::finish() {
    setTime(0);
    // `setTime` has just marked the time as placed; cleared, the next play begins at
    // `initialTime`.
    placed_ = false;
    // The mode changes before the handlers run, so one that calls `stop` does not raise the event
    // again.
    if (std::exchange(mode_, Mode::Stopped) != Mode::Stopped) stopped();
}

void Director::evaluate() { puppet().sample(current(), static_cast<float>(std::clamp(time_, 0.0, duration()))); }

double Director::duration() { return puppet().length(current()); }

void Director::setTime(double seconds) {
    time_ = std::isfinite(seconds) ? seconds : 0;
    placed_ = fresh_ = true;
    ++visit_;
}

void Director::advance(float seconds) {
    const double passed = double(seconds) * speed;
    if (mode_ != Mode::Playing || !std::isfinite(passed)) return;
    const double whole = duration(), from = time_;
    const bool wraps = (loop || current()->loop) && whole > 0;
    const bool ends = !wraps && passed > 0 && from + passed + 1e-6 >= whole;
    const double to = ends ? whole : std::max(0.0, from + passed);
    const bool first = passed != 0 && std::exchange(fresh_, false);
    const int visit = visit_;
    const auto stays = [&] { return visit_ == visit; };

    // Only the clock is wrapped. From 3.9 to 4.1 of 4 seconds it shows 0.1, while the events get
    // the end as 1.025 and so see the crossing.
    time_ = wraps ? std::fmod(to, whole) : to;
    evaluate();
    if (stays())
        puppet().runEvents(current(), whole > 0 ? std::min(from, to) / whole : 0, whole > 0 ? to / whole : ends, wraps,
                           first, stays);
    // An event may have paused, stopped or moved the director, and then this end no longer counts.
    if (ends && stays() && mode_ == Mode::Playing) {
        ++endings_;
        finish();
        ended();
    }
}

}  // namespace vq
