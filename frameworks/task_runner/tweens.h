/*
 * Plays eased values over time: a ValueTween holds the start, target, duration and callbacks, and
 * TweenRunner steps it in a routine on a host component. Run turns the elapsed time into a share
 * from 0 to 1, TweenValue eases between start and target with it, and the change event hands the
 * result to the listeners. Init has to come before StartTween, and a tween needs a change callback
 * before Run will play it.
 */
#pragma once

#include "frameworks/task_runner/registry.h"

namespace vq::app::task_runner {

struct EasingEquations {
    using EaseType = ClassicEase;

    static float GetValue(EaseType easeType, float start, float end, float value) {
        return classicEase(easeType, start, end, value);
    }
    static float Punch(float amplitude, float value) { return punchCurve(amplitude, value); }
    static float CLerp(float start, float end, float value) { return classicAngleLerp(start, end, value); }
};

/// What a tween runner plays: a value from a start to a target over a duration.
class ITweenValue {
public:
    virtual ~ITweenValue() = default;
    virtual void TweenValue(float floatPercentage) = 0;
    virtual bool ignoreTimeScale() const = 0;
    virtual float duration() const = 0;
    virtual bool ValidTarget() const = 0;
    virtual void OnFinish() = 0;
};

/// A tween of a value of type V. Copies share their callbacks.
template <class V, class... Extra>
struct ValueTween : ITweenValue {
    using Changed = Event<V, Extra...>;
    // Null until the first change callback is added, which is what ValidTarget tests. A tween
    // copied before that makes an event of its own later; one copied after it shares this one.
    Shared<Changed> m_Target;
    Shared<Event<>> m_OnFinish;
    EasingEquations::EaseType m_EaseType = EasingEquations::EaseType::EaseInQuad;
    V m_StartValue{};
    V m_TargetValue{};
    float m_Duration = 0;
    bool m_IgnoreTimeScale = false;

    EasingEquations::EaseType easeType() const { return m_EaseType; }
    void setEaseType(EasingEquations::EaseType value) { m_EaseType = value; }
    V startValue() const { return m_StartValue; }
    void setStartValue(V value) { m_StartValue = value; }
    V targetValue() const { return m_TargetValue; }
    void setTargetValue(V value) { m_TargetValue = value; }
    float duration() const override { return m_Duration; }
    void setDuration(float value) { m_Duration = value; }
    bool ignoreTimeScale() const override { return m_IgnoreTimeScale; }
    void setIgnoreTimeScale(bool value) { m_IgnoreTimeScale = value; }

    void AddOnChangedCallback(const Callback<V, Extra...>& callback) {
        if (!m_Target) m_Target = make<Changed>();
        m_Target->add(callback);
    }
    void AddOnFinishCallback(const Callback<>& callback) {
        if (!m_OnFinish) m_OnFinish = make<Event<>>();
        m_OnFinish->add(callback);
    }
    bool ValidTarget() const override { return bool(m_Target); }
    void OnFinish() override {
        if (m_OnFinish) m_OnFinish->raise();
    }
    void TweenValue(float floatPercentage) override {
        if (!ValidTarget()) return;
        V value;
        // A float is eased as one number. Another type is indexed by axis 0 to 2, each axis eased
        // with the same share.
        if constexpr (std::is_same_v<V, float>) {
            value = EasingEquations::GetValue(m_EaseType, m_StartValue, m_TargetValue, floatPercentage);
        } else {
            for (int axis = 0; axis < 3; ++axis) {
                value[axis] =
                    EasingEquations::GetValue(m_EaseType, m_StartValue[axis], m_TargetValue[axis], floatPercentage);
            }
        }
        if constexpr (sizeof...(Extra) == 0) {
            m_Target->raise(value);
        } else {
            // The extra argument is the plain share, before easing.
            m_Target->raise(value, floatPercentage);
        }
    }
};

using Vector3TweenCallback = Event<Vec3>;
using Vector3TweenFinishCallback = Event<>;
using FloatTweenCallback = Event<float>;
using FloatTweenFinishCallback = Event<>;
using Vector3Tween = ValueTween<Vec3>;
/// The copy whose change callback also hears the share of the tween.
using Vector3ShareTween = ValueTween<Vec3, float>;
using FloatTween = ValueTween<float>;

/// Plays one tween at a time on a host component's routines; a new one stops the one before where it stands.
template <class T>
class TweenRunner {
public:
    void Init(Ref<Component> coroutineContainer) { m_CoroutineContainer = coroutineContainer; }

    void StartTween(T info) {
        if (!m_CoroutineContainer) {
            logWarning("Coroutine container not configured... did you forget to call Init?");
            return;
        }
        // The finish callbacks of a stopped tween are not raised, since its routine ends before
        // Run reaches OnFinish.
        if (m_Tween) {
            m_Tween.stop();
            m_Tween = {};
        }
        // Under an inactive node no routine is started: the value is set for the share 1 at once,
        // without the finish callbacks.
        if (!m_CoroutineContainer->node().activeInHierarchy()) {
            info.TweenValue(1);
            return;
        }
        m_Tween = m_CoroutineContainer->run(Run(info));
    }

    // The routine keeps its own copy of the tween, so a later change to the caller's start, target
    // or duration does not reach it.
    static Routine Run(T tweenInfo) {
        if (!tweenInfo.ValidTarget()) co_return;
        float elapsed = 0;
        while (elapsed < tweenInfo.duration()) {
            elapsed += tweenInfo.ignoreTimeScale() ? Time::unscaledDelta() : Time::delta();
            // With a duration of 0.5 and steps of 0.2 the elapsed time is 0.2, 0.4 and 0.6, which
            // gives the shares 0.4, 0.8 and a clamped 1.
            tweenInfo.TweenValue(std::clamp(elapsed / tweenInfo.duration(), 0.0f, 1.0f));
            co_await endOfFrame();
        }
        // A duration of 0 skips the loop and its division, so this line alone sets the end value.
        // After a longer tween the listeners hear the share 1 a second time.
        tweenInfo.TweenValue(1);
        tweenInfo.OnFinish();
    }

private:
    Ref<Component> m_CoroutineContainer;
    RoutineHandle m_Tween;
};

}  // namespace vq::app::task_runner
