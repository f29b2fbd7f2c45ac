#pragma once

#include "frameworks/state_lesson/singleton.h"

namespace vq::app::state_lesson {

/// Runs a callback after a delay. It holds one callback: every pending completion runs the one that was given last.
class Timer : public Singleton<Timer> {
public:
    bool refusesEmptyCallback = false;  ///< logs an error instead of starting

    void StartTimer(float delayTime, Callback<> callback);
    /// Logs `log` in place of the callback.
    void StartTimer(float delayTime, Callback<> callback, const String& log);
    /// Cancels every pending completion.
    void Stop();

private:
    void OnComplete() { finishListener(); }

    Callback<> finishListener;

    VQ_EXPOSE(Timer, refusesEmptyCallback, Stop)
};

/// Short for the lesson's timer's `StartTimer`.
void startTimer(float delayTime, Callback<> callback);
void startTimer(float delayTime, Callback<> callback, const String& log);

}  // namespace vq::app::state_lesson
