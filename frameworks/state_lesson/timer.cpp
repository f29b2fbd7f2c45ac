/*
 * Holds one callback and schedules a delayed call that looks it up when it fires; the free
 * functions forward to the shared instance.
 */
#include "frameworks/state_lesson/timer.h"

namespace vq::app::state_lesson {

void Timer::StartTimer(float delayTime, Callback<> callback) {
    StartTimer(delayTime, callback, callback ? "Callback" : "");
}

void Timer::StartTimer(float delayTime, Callback<> callback, const String& log) {
    // Returns before `finishListener` is touched, so a refused start leaves an earlier one pending
    // with its callback.
    if (refusesEmptyCallback && !callback) return logError("*** [ Timer ] Start : callback is null.");
    logInfo("*** [ Timer ] Start : {0} : {1}", delayTime, log);
    // Starting A for 5 and then B for 2 runs B twice, at 2 and at 5.
    finishListener = callback;
    callLater("OnComplete", delayTime, {this, &Timer::OnComplete});
}

void Timer::Stop() {
    logInfo("*** [ Timer ] Stop : {0}", String(finishListener ? "Callback" : ""));
    cancelCalls("OnComplete");
    finishListener = {};
}

void startTimer(float delayTime, Callback<> callback) { Timer::Instance()->StartTimer(delayTime, callback); }
void startTimer(float delayTime, Callback<> callback, const String& log) {
    Timer::Instance()->StartTimer(delayTime, callback, log);
}

}  // namespace vq::app::state_lesson
