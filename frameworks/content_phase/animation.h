#pragma once

#include "frameworks/content_phase/content.h"

/// Components that animate interface and model objects: a group's opacity, an image's fill, animator triggers, and
/// a random start so that copies of one animated object do not move in step.
namespace vq::app::content_phase {

/// Moves a value from `startValue` to `endValue` in `duration` seconds, then raises `endedEvent` once.
class Frax_ValueRunEvent : public Component {
public:
    float startValue = 0;
    float endValue = 1;
    bool playOnAwake = false;
    Event<> endedEvent;

protected:
    virtual float value() const = 0;
    virtual void setValue(float value) = 0;
    virtual float& duration() = 0;
    void begin() { run(Co_Run(startValue, endValue, duration())); }
    void begin(float start, float end, float time);

private:
    void onEnable() override {
        if (playOnAwake) begin();
    }
    Routine Co_Run(float start, float end, float time);

    VQ_EXPOSE(Frax_ValueRunEvent, startValue, endValue, playOnAwake, endedEvent)
};

/// Fades a canvas group's opacity.
class Frax_CanvasGroupEvent : public Frax_ValueRunEvent {
public:
    Ref<CanvasGroup> canvasGroup;
    float alphaTime = 1;  ///< seconds

    void Func_Alpha() { begin(); }
    void Func_AlphaFrom(float _start, float _end, float _time) { begin(_start, _end, _time); }

private:
    void wake() override {
        if (!canvasGroup) canvasGroup = node().get<CanvasGroup>();
    }
    float value() const override { return canvasGroup->alpha(); }
    void setValue(float alpha) override { canvasGroup->setAlpha(alpha); }
    float& duration() override { return alphaTime; }

    VQ_EXPOSE(Frax_CanvasGroupEvent, canvasGroup, alphaTime, Func_Alpha, Func_AlphaFrom)
};

/// Fills an image, a gauge or a radial timer.
class Frax_ImageFillAmountEvent : public Frax_ValueRunEvent {
public:
    Ref<Image> image;
    float fillAmountTime = 1;  ///< seconds

    void Func_FillAmount() { begin(); }
    void Func_FillAmountFrom(float _start, float _end, float _time) { begin(_start, _end, _time); }

private:
    void wake() override {
        if (!image) image = node().get<Image>();
    }
    float value() const override { return image->fillAmount(); }
    void setValue(float amount) override { image->setFillAmount(amount); }
    float& duration() override { return fillAmountTime; }

    VQ_EXPOSE(Frax_ImageFillAmountEvent, image, fillAmountTime, Func_FillAmount, Func_FillAmountFrom)
};

/// Fires animator triggers, one of them whenever the object is shown.
class Frax_AnimationObject : public Frax_ContentObject {
public:
    Ref<Animator> animator;
    bool playOnAwake = false;
    String playOnAwakeTrigger;

    void Func_AnimationTrigger(String _trigger) { animator->setTrigger(_trigger); }

private:
    void wake() override;
    void onEnable() override;

    VQ_EXPOSE(Frax_AnimationObject, animator, playOnAwake, playOnAwakeTrigger, Func_AnimationTrigger)
};

/// Starts an animation state at a random point, and at a random speed if asked, whenever the object is shown.
class Frax_AnimationRandomTimePlay : public Component {
public:
    struct AnimationRandomSpeed {
        bool randomSpeed = false;
        float minimumSpeed = 1;
        float maximumSpeed = 1;

        VQ_EXPOSE(AnimationRandomSpeed, randomSpeed, minimumSpeed, maximumSpeed)
    };

    AnimationRandomSpeed animationRandomSpeed;
    int layer = 0;
    String stateName;
    Ref<Animator> animator;

    void Func_RanomdPlay();
    void Func_RanomdPlayState(String _stateName) {
        stateName = std::move(_stateName);
        Func_RanomdPlay();
    }

private:
    void onEnable() override { Func_RanomdPlay(); }

    VQ_EXPOSE(Frax_AnimationRandomTimePlay, animationRandomSpeed, layer, stateName, animator, Func_RanomdPlay,
              Func_RanomdPlayState)
};

}  // namespace vq::app::content_phase
