/*
 * Moves a clock through one clip at a time and writes the pose at that time into the nodes through
 * a `Puppet`. Clips are read and bound on first use, by `ensureLoaded`. From then on `advance`
 * gets the frame time while the component is enabled: it moves the clock, samples, stops at the
 * end and runs the events last. Each jump of the clock changes `visit_`, by which a run of events
 * notices that the time it was covering is gone.
 */
#include "engine/motion/clip_player.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/motion/animated.h"
#include "engine/motion/puppet.h"
#include "engine/motion/scene_text.h"
#include "engine/motion/state_graph.h"

namespace vq {

std::vector<std::string> ClipPlayer::load() {
    std::vector<std::string> found;
    puppet_ = std::make_shared<Puppet>(node());
    loaded_.clear();
    for (const auto& [name, text] : membersOf(clips)) {
        loaded_.push_back(readClip(name, text, {}, found));
        for (const std::string& problem : puppet_->bind(loaded_.back())) found.push_back(name + ": " + problem);
    }
    return found;
}

List<String> ClipPlayer::findMistakes() { return load(); }

void ClipPlayer::ensureLoaded() {
    // The puppet doubles as the mark that loading is done, so clips changed later are not picked
    // up here.
    if (puppet_) return;
    for (const std::string& problem : load()) logWarning("The clip player of {}: {}", node().name(), problem);
}

Shared<AnimationClip> ClipPlayer::find(const String& name) {
    ensureLoaded();
    const String& wanted = name.empty() ? defaultClip : name;
    for (const Shared<AnimationClip>& clip : loaded_) {
        if (wanted.empty() || clip->name() == wanted) return clip;
    }
    logWarning("The clip player of {} has no clip \"{}\"", node().name(), wanted);
    return {};
}

void ClipPlayer::onEnable() {
    startAnimating(*this, [this](float seconds) { advance(seconds); });
    if (playOnEnable && !playing_ && !membersOf(clips).empty()) play();
}

void ClipPlayer::onDisable() {
    stopAnimating(*this);
    // Disabling only the component keeps the clock and `playing_`, so enabling it goes on from
    // there; a node switched off starts over.
    if (!node().activeInHierarchy()) stop();
}

void ClipPlayer::crossFade(const String& name, float seconds) {
    const Shared<AnimationClip> clip = find(name);
    if (!clip || (playing_ && clip == current_)) return;
    if (clip != current_ && current_) rewind();
    // Backwards from 0 the first advance would end the clip at once, so such a play begins at the
    // end.
    if (time_ == 0 && speed < 0) time_ = puppet_->length(clip);
    if (seconds > 0) puppet_->holdPose();
    current_ = clip;
    blend_ = seconds;
    blended_ = 0;
    playing_ = true;
}

void ClipPlayer::stop() {
    playing_ = false;
    blend_ = 0;
    rewind();
}

void ClipPlayer::setTime(float seconds) {
    time_ = std::isfinite(seconds) ? seconds : 0;
    fresh_ = true;
    ++visit_;
}

void ClipPlayer::sample() {
    const Shared<AnimationClip> clip = current_ ? current_ : find("");
    if (!clip) return;
    const double whole = puppet_->length(clip);
    const bool wraps = clip->loop && !once && whole > 0;
    // `floor` also wraps times below zero: -0.5 in a clip of 2 seconds becomes 1.5, where `fmod`
    // would leave -0.5.
    const double at = wraps ? time_ - whole * std::floor(time_ / whole) : std::clamp(time_, 0.0, whole);
    puppet_->sample(clip, static_cast<float>(at), blended_ < blend_ ? blended_ / blend_ : 1);
}

void ClipPlayer::reset() {
    stop();
    sample();
}

void ClipPlayer::stepFrame() {
    const Shared<AnimationClip> clip = current_ ? current_ : find("");
    if (!clip || !(frameRate > 0)) return;
    current_ = clip;
    const double whole = puppet_->length(clip);
    time_ += 1.0 / frameRate;
    // A looping clip may run past its length here, as `sample` wraps the time.
    if (!(clip->loop && !once) && time_ > whole) time_ = whole;
    sample();
}

void ClipPlayer::advance(float seconds) {
    const double passed = double(seconds) * speed;
    if (!playing_ || !std::isfinite(passed)) return;
    const Shared<AnimationClip> clip = current_;
    const double whole = puppet_->length(clip), from = time_;
    const bool wraps = clip->loop && !once && whole > 0;
    time_ += passed;
    // The fade counts frame time, so `speed` neither shortens nor reverses it.
    blended_ += seconds;
    const bool ends = !wraps && (passed > 0 ? time_ + 1e-6 >= whole : passed < 0 && time_ <= 0);
    if (ends) time_ = passed > 0 ? whole : 0;
    // Kept apart from `time_`, which `stop` sets back to 0 before the events run.
    const double to = time_;
    const bool first = passed != 0 && std::exchange(fresh_, false);
    sample();
    // Stopped before the last events, so that one of them can play it again.
    if (ends) stop();
    // Read after `stop`, whose own rewind would otherwise cut off the last events.
    const int visit = visit_;
    puppet_->runEvents(clip, whole > 0 ? from / whole : 0, whole > 0 ? to / whole : ends, wraps, first,
                       [&] { return visit_ == visit; });
}

// `crossFade` sets `current_` before `playing_`, and the dereference relies on that.
bool ClipPlayer::isPlaying(const String& name) const { return playing_ && (name.empty() || current_->name() == name); }

float ClipPlayer::length(const String& name) {
    const Shared<AnimationClip> clip = find(name);
    return clip ? puppet_->length(clip) : 0;
}

List<String> ClipPlayer::clipNames() {
    List<String> names;
    for (const auto& [name, text] : membersOf(clips)) names.add(name);
    return names;
}

}  // namespace vq
