/*
 * Plays tweens by placing each at an absolute time instead of adding small changes. Every update
 * adds the frame's seconds to a tween's clock; `seek` turns that into a loop and a share of it,
 * and `show` hands the eased share to the action or, for a sequence, places the parts by calling
 * `seek` on them. Handles and the registry share one state, so dropping a handle stops nothing.
 * Callbacks may kill or rewind the very tween that runs them: both raise `jumps`, and a `seek`
 * under way returns once it sees the count changed.
 */
#include "engine/motion/tween.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/motion/tween_state.h"

namespace vq {
namespace {

/// Frame times add up a hair short of a round duration.
constexpr double timeSlack = 1e-6;

std::vector<std::shared_ptr<TweenState>>& registry() {
    static auto* tweens = new std::vector<std::shared_ptr<TweenState>>;
    return *tweens;
}

float atLeastZero(float seconds) { return seconds > 0 ? seconds : 0; }

/// Over a copy, as a callback may replace itself.
void fire(Callback<> callback) {
    if (callback) guarded(nullptr, [&] { callback(); });
}

// Marks a tween as killed without running its kill callback. Pauses and calls in a sequence have
// no action and do not count, so they cannot keep it alive once the others are gone.
bool dropIfOrphaned(TweenState& tween) {
    if (tween.target.exists && !tween.target.exists()) tween.killed = true;
    // A sequence goes with the last of its targets, or an endless one would outlive its scene.
    auto changing =
        tween.parts | std::views::filter([](const TweenState::Part& part) { return part.tween->action != nullptr; });
    const auto isGone = [](const TweenState::Part& part) { return dropIfOrphaned(*part.tween); };
    // all_of is true for an empty range, so without the first test a sequence of nothing but
    // pauses would be dropped at once.
    if (!changing.empty() && std::ranges::all_of(changing, isGone)) tween.killed = true;
    return tween.killed;
}

double totalTime(const TweenState& tween) { return tween.loops < 0 ? INFINITY : double(tween.duration) * tween.loops; }

void seek(TweenState& tween, double time);

/// Writes the start values, last part first.
void reset(TweenState& tween) {
    if (tween.entered && !dropIfOrphaned(tween)) {
        // With parts going 0 to 1 and then 1 to 3 on one property, this writes 1 and then 0. The
        // other order would leave it at 1.
        for (size_t i = tween.parts.size(); i-- > 0;) reset(*tween.parts[i].tween);
        if (tween.action) tween.action->apply(0);
    }
    // `begun` stays set, so a replay uses the start value first read and does not run onStart
    // again.
    tween.entered = tween.completed = false;
    tween.loopsDone = 0;
}

void seekParts(TweenState& sequence, double time) {
    const int jumps = sequence.jumps;
    for (size_t i = sequence.parts.size(); i-- > 0;) {
        if (time + timeSlack < sequence.parts[i].start) reset(*sequence.parts[i].tween);
    }
    for (size_t i = 0; i < sequence.parts.size() && sequence.jumps == jumps; ++i) {
        // A copy, as a callback inside `seek` may add parts and so move the vector's elements.
        const TweenState::Part part = sequence.parts[i];
        const double own = time - part.start;
        // A part that is over is left alone, or its callbacks would run in every update. Once time
        // runs back into it, it is placed again.
        const bool finished = part.tween->completed && own + timeSlack >= totalTime(*part.tween);
        if (own + timeSlack >= 0 && !finished) seek(*part.tween, std::max(0.0, own));
    }
}

void show(TweenState& tween, int loop, float share) {
    // The share is mirrored before easing: a quarter into loop 1 of a yoyo is shown as 0.75. An
    // incremental tween adds the loop instead, so the middle of loop 2 is 2.5 if linear.
    const bool backwards = tween.loopKind == Loop::Yoyo && loop % 2 == 1;
    share = eased(tween.ease, backwards ? 1 - share : share);
    if (tween.action)
        tween.action->apply(tween.loopKind == Loop::Incremental ? share + static_cast<float>(loop) : share);
    seekParts(tween, std::max(0.0f, share) * tween.duration);
}

void begin(TweenState& tween) {
    tween.begun = true;
    const float distance = tween.action ? tween.action->begin(tween.relative) : 0;
    // Until now the duration held a speed: a distance of 6 at 2 units a second becomes 3 seconds.
    // This must happen only once, which `begun` sees to.
    if (tween.speedBased) tween.duration = tween.duration > 0 ? atLeastZero(distance / tween.duration) : 0;
}

/// Shows the tween as it is `time` after its delay, and runs the callbacks on the way there.
void seek(TweenState& tween, double time) {
    const int jumps = tween.jumps;
    const auto goesOn = [&] { return !dropIfOrphaned(tween) && tween.jumps == jumps; };
    const auto report = [&](const Callback<>& callback) {
        if (goesOn()) fire(callback);
        return goesOn();
    };
    // onStart runs before the start value is read, so it can still move the target to where the
    // tween should begin.
    if (!tween.begun && !report(tween.onStart)) return;
    if (!goesOn()) return;
    if (!tween.begun) begin(tween);
    tween.entered = true;

    const bool ends = time + timeSlack >= totalTime(tween);
    const bool instant = tween.duration <= 0;
    // With 4 loops of 0.25 seconds, time 0.6 is loop 2 at share 0.4, and time 1 is loop 3 at share
    // 1, not loop 4 at 0. The cap keeps a huge time within an int.
    const int loop = ends ? tween.loops - 1 : instant ? 0 : static_cast<int>(std::min(time / tween.duration, 1e9));
    if (loop > tween.loopsDone) {
        // Brings the old loop to its end first, so parts and calls that fall between the last
        // frame and the boundary are not skipped. A step across several loops still reports only
        // one.
        if (!tween.parts.empty()) show(tween, tween.loopsDone, 1);
        if (!report(tween.onLoop)) return;
        if (tween.loopKind != Loop::Yoyo) {
            for (size_t i = tween.parts.size(); i-- > 0;) reset(*tween.parts[i].tween);
        }
    }
    tween.loopsDone = loop;
    show(tween, loop, ends || instant ? 1 : static_cast<float>(time / tween.duration - loop));
    if (!report(tween.onUpdate)) return;

    tween.completed = ends;
    if (!ends || !report(tween.onLoop)) return;
    // A copy: a completion may add another.
    for (const Callback<>& callback : std::vector(tween.onComplete)) {
        if (!report(callback)) return;
    }
}

void killNow(TweenState& tween) {
    if (tween.killed) return;
    tween.killed = true;
    // `killed` is already set, so a kill from within onKill returns at once.
    ++tween.jumps;
    fire(tween.onKill);
}

void advance(TweenState& tween, double seconds) {
    tween.elapsed += seconds;
    if (tween.elapsed + timeSlack < tween.delay) return;
    // A failed update ends the tween without its kill callback, as killNow passes over one that is
    // already killed.
    if (!guarded(nullptr, [&] { seek(tween, std::max(0.0, tween.elapsed - tween.delay)); })) tween.killed = true;
    if (tween.completed && !tween.kept) killNow(tween);
}

}  // namespace

Tween startTween(TweenTarget target, float seconds, std::unique_ptr<TweenAction> action) {
    static int lastId = 0;
    auto state = std::make_shared<TweenState>();
    state->id = ++lastId;
    state->target = std::move(target);
    state->duration = atLeastZero(seconds);
    state->action = std::move(action);
    registry().push_back(state);
    return Tween(state);
}

std::vector<std::shared_ptr<TweenState>> activeTweens() {
    std::erase_if(registry(), [](const auto& tween) { return tween->nested || dropIfOrphaned(*tween); });
    // Returns a copy, so callbacks may start tweens while updateTweens walks the list. The new
    // ones get their first step in the next update.
    return registry();
}

void updateTweens(float seconds) {
    for (const auto& tween : activeTweens()) {
        if (!tween->killed && !tween->nested && !tween->paused && !tween->completed) advance(*tween, seconds);
    }
}

#define VQ_TWEEN_OPTION(signature, assignment) \
    Tween Tween::signature const {             \
        if (state_) state_->assignment;        \
        return *this;                          \
    }

VQ_TWEEN_OPTION(ease(Ease ease), ease = ease)
VQ_TWEEN_OPTION(delay(float seconds), delay = atLeastZero(seconds))
VQ_TWEEN_OPTION(relative(bool on), relative = on)
VQ_TWEEN_OPTION(speedBased(bool on), speedBased = on)
VQ_TWEEN_OPTION(keep(bool on), kept = on)
VQ_TWEEN_OPTION(onStart(Callback<> callback), onStart = std::move(callback))
VQ_TWEEN_OPTION(onUpdate(Callback<> callback), onUpdate = std::move(callback))
VQ_TWEEN_OPTION(onLoop(Callback<> callback), onLoop = std::move(callback))
VQ_TWEEN_OPTION(onComplete(Callback<> callback), onComplete.push_back(std::move(callback)))
VQ_TWEEN_OPTION(onKill(Callback<> callback), onKill = std::move(callback))
VQ_TWEEN_OPTION(play(), paused = false)
VQ_TWEEN_OPTION(pause(), paused = true)

#undef VQ_TWEEN_OPTION

Tween Tween::loops(int count, Loop kind) const {
    if (!state_) return *this;
    state_->loops = count == 0 ? 1 : count;
    state_->loopKind = kind;
    return *this;
}

Tween Tween::append(const Tween& part) const { return insert(duration(), part); }

Tween Tween::join(const Tween& part) const { return insert(state_ ? state_->lastPartStart : 0, part); }

Tween Tween::insert(float seconds, const Tween& part) const {
    if (!isActive() || !part.isActive() || part.state_->nested || state_->nested || part.state_ == state_) return *this;
    TweenState& inner = *part.state_;
    inner.nested = true;
    // An endless part would give the sequence no length, so it plays once.
    inner.loops = std::max(1, inner.loops);
    state_->lastPartStart = atLeastZero(seconds);
    // The delay goes into the start, because seekParts looks only at the start. After 1 second, a
    // part delayed by 0.5 with 2 loops of 1 second starts at 1.5 and stretches the sequence to
    // 3.5.
    const float start = state_->lastPartStart + inner.delay;
    // Parts with equal starts keep the order in which they were added.
    state_->parts.insert(std::ranges::upper_bound(state_->parts, start, {}, &TweenState::Part::start),
                         {start, part.state_});
    state_->duration = std::max(state_->duration, start + static_cast<float>(totalTime(inner)));
    return *this;
}

Tween Tween::appendPause(float seconds) const { return append(startTween({}, seconds, nullptr)); }

Tween Tween::appendCall(Callback<> callback) const { return insertCall(duration(), std::move(callback)); }

Tween Tween::insertCall(float seconds, Callback<> callback) const {
    // The timer is made only for a living sequence. Otherwise it would stay in the registry and
    // run the callback on its own.
    return isActive() ? insert(seconds, startTween({}, 0, nullptr).onComplete(std::move(callback))) : *this;
}

void Tween::togglePause() const {
    if (state_) state_->paused = !state_->paused;
}

void Tween::restart() const {
    rewind();
    play();
}

void Tween::rewind() const {
    if (!isActive()) return;
    ++state_->jumps;
    state_->elapsed = 0;
    state_->paused = true;
    reset(*state_);
}

// These three hold the state themselves, as a callback may assign to the handle.
void Tween::kill() const {
    if (const auto state = state_; isActive()) killNow(*state);
}

void Tween::cancel() const {
    const auto state = state_;
    if (!isActive()) return;
    // Set before any callback runs, so completions are owed only once. The kill callback comes
    // first here, unlike at a normal end.
    const bool owed = !std::exchange(state->completed, true);
    killNow(*state);
    if (!owed) return;
    for (const Callback<>& callback : std::vector(state->onComplete)) fire(callback);
}

void Tween::complete() const {
    // A step long enough to pass the delay and all loops. An endless tween has no end to jump to
    // and is left alone.
    if (const auto state = state_; !isDone() && state->loops > 0) advance(*state, 1e12);
}

bool Tween::isActive() const { return state_ && !dropIfOrphaned(*state_); }

bool Tween::isPlaying() const { return !isDone() && !state_->paused; }

bool Tween::isComplete() const { return state_ && state_->completed; }

float Tween::duration() const { return state_ ? state_->duration : 0; }

int Tween::id() const { return state_ ? state_->id : 0; }

}  // namespace vq
