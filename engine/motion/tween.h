#pragma once

#include <memory>

#include "engine/core/callback.h"
#include "engine/motion/ease.h"

namespace vq {

enum class Loop { Restart, Yoyo, Incremental };

struct TweenState;

/// A handle to a running change, made by the functions of `tween`. It starts by itself in the next tween update, in
/// scaled time, from the value that its target has when the delay is over. Tweens of one property all run, and the
/// newest writes last. One whose target is destroyed is dropped silently. An empty or ended handle ignores every call.
///
///     tween::move(ball, goal, 2).ease(Ease::OutBack).onComplete([this] { cheer(); });
///     co_await tween::fade(panel, 0, 0.5f);
class Tween {
public:
    static constexpr int forever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    /// Out-quadratic by default; linear for a sequence.
    Tween ease(Ease ease) const;
    Tween delay(float seconds) const;
    /// The end value is an offset from the start.
    Tween relative(bool on = true) const;
    /// The duration is a speed, in units a second.
    Tween speedBased(bool on = true) const;
    /// How often it plays in all.
    Tween loops(int count, Loop kind = Loop::Restart) const;
    /// Stays alive after completion, to be restarted or rewound.
    Tween keep(bool on = true) const;

    /// Each replaces the callback given before, except that completions add up: a helper's own, such as hiding what
    /// it folded, runs first, then the caller's. The kill callback also runs after completion, unless the tween is
    /// kept.
    Tween onStart(Callback<> callback) const;
    Tween onUpdate(Callback<> callback) const;
    Tween onLoop(Callback<> callback) const;
    Tween onComplete(Callback<> callback) const;
    Tween onKill(Callback<> callback) const;

    /// For a sequence: takes over another tween, to play after all so far, with the one added last, or at a time.
    Tween append(const Tween& part) const;
    Tween join(const Tween& part) const;
    Tween insert(float seconds, const Tween& part) const;
    Tween appendPause(float seconds) const;
    Tween appendCall(Callback<> callback) const;
    Tween insertCall(float seconds, Callback<> callback) const;

    Tween play() const;
    Tween pause() const;
    void togglePause() const;
    /// Plays again from the first start value, delay included.
    void restart() const;
    /// Writes the start value and pauses.
    void rewind() const;
    /// Ends it where it is, without completing.
    void kill() const;
    /// Ends it where it is, but runs the completion callback.
    void cancel() const;
    /// Jumps to the end and completes.
    void complete() const;

    bool isActive() const;  ///< not killed, nor completed without being kept
    bool isPlaying() const;
    bool isComplete() const;
    bool isDone() const { return !isActive() || isComplete(); }
    explicit operator bool() const { return isActive(); }
    /// Seconds of one loop.
    float duration() const;
    /// Never zero for a tween that was made; `tween::find` takes it.
    int id() const;

private:
    std::shared_ptr<TweenState> state_;
};

}  // namespace vq
