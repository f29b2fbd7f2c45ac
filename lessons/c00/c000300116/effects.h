#pragma once

#include "frameworks/event_graph/game_event.h"

namespace vq::app::c000300116 {

using event_graph::GameEvent;
using event_graph::SceneReference;

/// Shows the scene in gray night colours, and after ten seconds turns it to day over `whiteTime` seconds.
class NightGrayScaleManager : public Component {
public:
    struct GrayObject {
        SceneReference target;  ///< its renderers and those below, looked up at every use
        Shared<Material> originalMat;
        Shared<Material> grayMat;  ///< reads "_EffectAmount" (1 is all gray) and "_Color"
        Color toDotColor = Color(123 / 255.f, 130 / 255.f, 132 / 255.f, 1);
        float targetAmount = 1;

        VQ_EXPOSE(GrayObject, target, originalMat, grayMat, toDotColor, targetAmount)
    };

    List<GrayObject> grayObjects;
    Ref<Camera> mainCam;
    Color dotColor = Color::gray;
    Color defaultCamColor = Color::white;
    Color grayCamyColor = Color::gray;
    float whiteTime = 1;  ///< seconds

    void InitGrayEffect();
    void StartGrayToWhiteEffect() { run(Co_StartGrayToWhiteEffect()); }
    void ChangeDefaultMat();
    /// The end of the change at once, on the night materials and background.
    void TestEnd();
    Routine Co_StartEffect();
    Routine Co_StartGrayToWhiteEffect();

private:
    void start() override;
    static List<Ref<Renderer>> renderersOf(const GrayObject& object);

    VQ_EXPOSE(NightGrayScaleManager, grayObjects, mainCam, dotColor, defaultCamColor, grayCamyColor, whiteTime,
              InitGrayEffect, StartGrayToWhiteEffect, ChangeDefaultMat, TestEnd)
};

/// Draws the scene fog nearer or further when the player enters.
class ColliderFogSetting : public Component, public TriggerHandler {
public:
    float fogStart = 0;  ///< world units
    float fogEnd = 50;
    float fogTime = 1;  ///< seconds

    Routine Co_FogSetting();

private:
    void onTriggerEnter(Ref<Collider> other) override;

    float _fogTime = 0;

    VQ_EXPOSE(ColliderFogSetting, fogStart, fogEnd, fogTime)
};

/// Fades "_DepthFactor" of a material each time it is enabled.
class Foglerp : public Component {
public:
    Ref<Renderer> renderer;
    float startFog = 0;
    float endFog = 0;
    float time = 1;  ///< seconds

    Routine Co_FogStart();

private:
    void onEnable() override { run(Co_FogStart()); }

    VQ_EXPOSE(Foglerp, renderer, startFog, endFog, time)
};

/// Brightens or dims a light each time it is enabled.
class LightLerpIntensity : public Component {
public:
    Ref<Light> target;
    float from = 0;
    float to = 1;
    float time = 1;  ///< seconds
    Ref<GameEvent> completeEvent;

    Routine Co_Start();

private:
    void onEnable() override { run(Co_Start()); }

    VQ_EXPOSE(LightLerpIntensity, target, from, to, time, completeEvent)
};

/// Dissolves its object: "_Level" and "_Edges" rise from 0 to 1, each over its own time.
class DissolveShaderScript : public Component {
public:
    Ref<Renderer> dissolveRenderer;
    float levelTime = 1;      ///< seconds
    float edgeWidthTime = 1;  ///< seconds; its end starts `completeEvent`
    Ref<GameEvent> completeEvent;

    void Play();
    Routine Co_PlayLevel();
    Routine Co_PlayWidth();

private:
    void wake() override { dissolveRenderer = node().get<Renderer>(); }

    float _levelTime = 0;
    float _edgeWidthTime = 0;

    VQ_EXPOSE(DissolveShaderScript, levelTime, edgeWidthTime, completeEvent, Play)
};

/// A ripple on water whenever something hot enters: "_amount" rises and falls in `lerpSpeed` seconds.
class FishRipples : public Component, public TriggerHandler {
public:
    Ref<Renderer> renderer;
    float minFormAmount = 0;
    float maxFormAmount = 1;
    float lerpSpeed = 1;  ///< seconds of the whole ripple

    Routine Co_RunForm();

private:
    void wake() override;
    void onTriggerEnter(Ref<Collider> other) override;

    VQ_EXPOSE(FishRipples, renderer, minFormAmount, maxFormAmount, lerpSpeed)
};

/// Switches its own renderers off while the camera is `culDistance` or further away.
class CullingByDistance : public Component {
public:
    SceneReference cameraTarget;
    float culDistance = 10;  ///< metres
    bool isRendering = false;

private:
    void start() override;
    void update() override;

    List<Ref<Renderer>> renderers;

    VQ_EXPOSE(CullingByDistance, cameraTarget, culDistance, isRendering)
};

/// Holds a colour change for its animator; it does nothing by itself.
class ColorLerp : public Component {
public:
    Ref<Renderer> rendererTarget;
    Color from;
    Color to;
    float colorTime = 0;
    float elapsedTime = 0;
    bool isMinus = false;
    Ref<Animator> pAnimator;

private:
    void wake() override { pAnimator = node().get<Animator>(); }

    VQ_EXPOSE(ColorLerp, rendererTarget, from, to, colorTime, elapsedTime, isMinus)
};

/// Grows from `from` to `to` each time it is enabled. The completing frame keeps the scale of the one before.
class TweenScale : public Component {
public:
    Vec3 from;
    Vec3 to = Vec3::one;
    float LerpTime = 1;  ///< seconds
    Ref<GameEvent> completeEvent;
    bool isComplete = false;

private:
    void onEnable() override;
    void update() override;

    float _Time = 0;

    VQ_EXPOSE(TweenScale, from, to, LerpTime, completeEvent)
};

/// Fades an image along a curve, once in its life.
class TweenSpriteAlpha : public Component {
public:
    Ref<Image> targetImage;
    Curve aniCurve = Curve::linear();  ///< from the fraction of `CurveTime` to alpha
    float CurveTime = 1;               ///< seconds
    Event<> tweenComplete;

private:
    void update() override;

    float _time = 0;

    VQ_EXPOSE(TweenSpriteAlpha, targetImage, aniCurve, CurveTime, tweenComplete)
};

/// Emits one particle when it starts.
class ParticleEmitOnce : public Component {
public:
    Ref<Particles> ps;

private:
    void start() override {
        if (ps) ps->emit(1);
    }

    VQ_EXPOSE(ParticleEmitOnce, ps)
};

/// Cross-fades two objects in one second: fading in shows the first and hides the second.
class AlphaBlendEvent : public Component {
public:
    SceneReference targetReference;
    SceneReference target2Reference;
    Ref<GameEvent> blendComplete;

    void BlendFadeInPlay() { run(Co_BlendPlay(1, 0)); }
    void BlendFadeOutPlay() { run(Co_BlendPlay(0, 1)); }
    Routine Co_BlendPlay(float startValue, float endValue);

private:
    void update() override;

    Ref<Renderer> targetRenderer;
    Ref<Renderer> target2Renderer;

    VQ_EXPOSE(AlphaBlendEvent, targetReference, target2Reference, blendComplete, BlendFadeInPlay, BlendFadeOutPlay)
};

/// Plays a clip again and again, with `delayTime` seconds of quiet between.
class AudioLoop3DPlay : public Component {
public:
    Ref<AudioSource> audioSource;
    Shared<AudioClip> clip;
    float delayTime = 0;  ///< seconds

private:
    void onEnable() override;
    void update() override;

    float _delayTime = 0;

    VQ_EXPOSE(AudioLoop3DPlay, audioSource, clip, delayTime)
};

/// Blends "_Blend" of several objects' materials from `from` to `to` over `LerpTime` seconds.
class BlendFlatTexture : public Component {
public:
    List<SceneReference> Targets;
    Shared<Material> mat;  ///< unused
    float from = 0;
    float to = 1;
    float LerpTime = 1;  ///< seconds
    Ref<GameEvent> completeEvent;

    void Play() { run(Co_Play()); }
    Routine Co_Play();

private:
    float _time = 0;

    VQ_EXPOSE(BlendFlatTexture, Targets, mat, from, to, LerpTime, completeEvent, Play)
};

}  // namespace vq::app::c000300116
