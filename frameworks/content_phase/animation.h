#pragma once

#include "frameworks/content_phase/content.h"

/// Components that animate interface and model objects: a group's opacity, an image's fill, animator triggers, a
/// random start so that copies of one animated object do not move in step, flip-books and effects started again.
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

/// A flip-book on an interface image (sprites) or raw image (textures), looping for good, with a pause between loops if
/// asked. An empty list shows nothing.
class Frax_UIImageAnimation : public Component {
public:
    enum class UI_TYPE { Image, RawImage };

    UI_TYPE animationType = UI_TYPE::Image;
    List<Shared<Texture>> imageClipList;
    List<Shared<Texture>> rawImageClipList;
    Ref<Image> image;
    Ref<RawImage> rawImage;
    bool playOnAwake = false;
    bool loopWait = false;
    float loopWaitTime = 0;       ///< seconds
    float animationPlayTime = 1;  ///< seconds for one pass through every frame

    void Func_Play();
    void Func_Stop();

private:
    void wake() override {
        if (playOnAwake) Func_Play();
    }
    void onEnable() override {
        if (playOnAwake) Func_Play();
    }
    void onDisable() override { Func_Stop(); }
    Routine Co_UIImageAnimation();
    int frameCount() const;
    void show(int frame);

    RoutineHandle coUIImageAnimation;

    VQ_EXPOSE(Frax_UIImageAnimation, animationType, imageClipList, rawImageClipList, image, rawImage, playOnAwake,
              loopWait, loopWaitTime, animationPlayTime, Func_Play, Func_Stop)
};

/// A flip-book on a renderer's main texture or normal map, a frame every `frameTime`. It animates the shared
/// material, so every renderer that shares it, or a copy of its own.
class Frax_TextureAnimation : public Component {
public:
    enum class TEXTURE_TYPE { Albedo, Normal };

    TEXTURE_TYPE textureType = TEXTURE_TYPE::Albedo;
    List<Shared<Texture>> albedoList;
    List<Shared<Texture>> normalList;
    bool playAwake = false;
    bool useSharedMaterial = true;
    Ref<Renderer> rendererTarget;  ///< empty: its own
    float frameTime = 0.1f;        ///< seconds

    void Func_Play();
    void Func_Destroy();

private:
    void wake() override;
    void onDestroy() override { Func_Destroy(); }
    Routine Co_TextureAnimation();

    Shared<Material> material;
    Shared<Material> instanceMaterial;

    VQ_EXPOSE(Frax_TextureAnimation, textureType, albedoList, normalList, playAwake, useSharedMaterial, rendererTarget,
              frameTime, Func_Play, Func_Destroy)
};

/// Sweeps a sprite mask's alpha cut-off from 0 towards 1 over `effectTime`, over and over: a picture whose alpha
/// rises across it wipes its masked sprites in and out.
class Frax_SpriteMaskEffect : public Component {
public:
    Ref<SpriteMask> spriteMask;  ///< its own when empty
    bool isAwake = false;        ///< sweeps from waking and whenever it is enabled
    float effectTime = 1;        ///< seconds a sweep

    void Func_SpriteMaskEffect() { run(sweep()); }

private:
    void wake() override;
    void onEnable() override;
    void onDisable() override { stopAllRoutines(); }
    Routine sweep();

    VQ_EXPOSE(Frax_SpriteMaskEffect, spriteMask, isAwake, effectTime, Func_SpriteMaskEffect)
};

/// Starts the effects of its object and what lies below it again, by switching them off and on, once or every
/// `loopDelay` seconds.
class Frax_VessikReactivator : public Component {
public:
    bool isAwake = false;
    float loopDelay = 1;  ///< seconds
    bool isLoop = false;

    void Func_Reactivate();

private:
    void wake() override {
        if (isAwake) Func_Reactivate();
    }

    VQ_EXPOSE(Frax_VessikReactivator, isAwake, loopDelay, isLoop, Func_Reactivate)
};

}  // namespace vq::app::content_phase
