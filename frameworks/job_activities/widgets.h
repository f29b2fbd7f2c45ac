#pragma once

#include "engine/engine.h"

/// Small pieces of the jobs' screens.
namespace vq::app::job_activities {

/// Plays a curve forwards whenever it is enabled, and backwards on request. Plays that overlap share one progress.
class CurveTween : public Component {
public:
    Curve tweenPlayCurve = Curve::linear(), tweenReverseCurve = Curve::linear();
    float tweenTime = 1;  ///< seconds
    bool isShow = false;  ///< the forward play has finished

    void Play() { run(playForward()); }
    void Reverse() { run(playBackward()); }

protected:
    CurveTween() = default;
    virtual void apply(float value) = 0;

private:
    void onEnable() override { Play(); }
    void onDisable() override { _tweenTime = 0; }
    Routine playForward();
    Routine playBackward();

    float _tweenTime = 0;

    VQ_EXPOSE(CurveTween, tweenPlayCurve, tweenReverseCurve, tweenTime, Play, Reverse)
};

class TweenPositioneAnimationCurve : public CurveTween {
public:
    Vec3 startPos, endPos;  ///< local

private:
    void apply(float value) override { node().setLocalPosition(lerp(startPos, endPos, value)); }

    VQ_EXPOSE(TweenPositioneAnimationCurve, startPos, endPos)
};

class TweenScaleAnimationCurve : public CurveTween {
    void apply(float value) override { node().setLocalScale(Vec3::one * value); }

    VQ_EXPOSE(TweenScaleAnimationCurve)
};

/// A hand that appears somewhere for a second.
class UIHand : public Component {
public:
    Ref<Node> Root;  ///< its parent at rest
    Ref<Renderer> renderer;

    void Play(Ref<Node> trans);

private:
    Routine appear(Ref<Node> trans);

    VQ_EXPOSE(UIHand, Root, renderer, Play)
};

class ButtonTexture : public Component {
public:
    enum class ButtonState { Normal, Positive, Negative };

    ButtonState buttonState = ButtonState::Normal;
    Ref<RawImage> rawImage;
    Shared<Texture> Normal, Positive, Negative;

    void OnNormal() { setLook(ButtonState::Normal, Normal); }
    void OnPositive() { setLook(ButtonState::Positive, Positive); }
    void OnNegative() { setLook(ButtonState::Negative, Negative); }
    bool isPositive() const { return buttonState == ButtonState::Positive; }

private:
    void setLook(ButtonState state, Shared<Texture> texture);

    VQ_EXPOSE(ButtonTexture, buttonState, rawImage, Normal, Positive, Negative, OnNormal, OnPositive, OnNegative)
};

/// The look on a button's own node.
inline Ref<ButtonTexture> lookOf(Ref<Component> button) { return button->node().get<ButtonTexture>(); }

/// Grows with its distance from `target`, so that it keeps its apparent size from there.
class RelativeScaleUI : public Component {
public:
    Ref<Node> target;
    float scaleRate = 0.4f;

private:
    void wake() override { originalScale = node().localScale(); }
    void update() override;

    Vec3 originalScale;

    VQ_EXPOSE(RelativeScaleUI, target, scaleRate)
};

/// Looks up the shaders of its own and its descendants' materials afresh, by name.
class ReApplyShaders : public Component {
    void wake() override { renderers = node().getAllInChildren<Renderer>(); }
    void start() override;

    List<Ref<Renderer>> renderers;

    VQ_EXPOSE(ReApplyShaders)
};

class ReApplySkyBox : public Component {
public:
    Shared<Material> skyBox;

private:
    void start() override { skyBox->setShader(skyBox->shader()); }

    VQ_EXPOSE(ReApplySkyBox, skyBox)
};

/// Sways along the world's x.
class RandomShake : public Component {
public:
    Curve speedCurve;  ///< gives `speed` during the first five seconds
    float speed = 1, amount = 1;

private:
    void start() override { originalPos = node().position(); }
    void onEnable() override { elapsedTime = 0; }
    void update() override;

    Vec3 originalPos;
    float elapsedTime = 0;

    VQ_EXPOSE(RandomShake, speedCurve, speed, amount)
};

/// Writes one random noise level into its text.
class RandomDB : public Component {
    void start() override {
        node().getInChildren<Text>()->setText(formatText("{0:0.00} db", Random::range(50.f, 60.f)));
    }

    VQ_EXPOSE(RandomDB)
};

}  // namespace vq::app::job_activities
