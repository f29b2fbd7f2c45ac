#pragma once

#include "engine/engine.h"

namespace vq::app::c000300118 {

/// A thunderstorm: each lightning strikes after a random pause, with a thunder of random clip, volume and pitch from
/// near its sound's first place. A tiger's animation may call for a flash of its own.
class LightningManager : public Component {
public:
    struct Lightning {
        Ref<Node> lightning;  ///< the flash, which its own curve hides again
        float delayTime = 0;
        float elapsedTime = 0;
        Ref<AudioSource> audioSource;
        Vec3 audioStartPos;

        /// Draws the next pause.
        void Init(float min, float max);

        VQ_EXPOSE(Lightning, lightning, audioSource)

    private:
        bool isInitStartPos = false;
    };

    List<Lightning> lightnings;
    List<Shared<AudioClip>> thunderClips;
    Ref<Node> tigerLight;
    Ref<AudioSource> tigerAudio;
    float lightMinDelayTime = 2;  ///< seconds
    float lightMaxDelayTime = 5;
    float audioMin = 0.5f;
    float audioMax = 1;

    void InitLight();
    void ActionTiger();

private:
    void onEnable() override { InitLight(); }
    void update() override;
    void strike(Lightning& lightning);
    Shared<AudioClip> thunder() const;

    VQ_EXPOSE(LightningManager, lightnings, thunderClips, tigerLight, tigerAudio, lightMinDelayTime, lightMaxDelayTime,
              audioMin, audioMax, InitLight, ActionTiger)
};

/// For an event of the tiger's animation.
class TigerAnimation : public Component {
public:
    Ref<LightningManager> lightManager;

    void TigerAction() { lightManager->ActionTiger(); }

    VQ_EXPOSE(TigerAnimation, lightManager, TigerAction)
};

/// A flash whose opacity follows a curve of seconds from its activation, with calls at given times.
class LightningEffect : public Component {
public:
    struct EventTime {
        float time = 0;  ///< seconds
        Event<> curveEvent;
        bool isExcuted = false;

        VQ_EXPOSE(EventTime, time, curveEvent)
    };

    Ref<Renderer> targetRenderer;
    Curve curve;
    List<EventTime> eventTime;
    float elapsedTime = 0;

private:
    void onEnable() override { restart(); }
    void onDisable() override { restart(); }
    void update() override;
    void restart();

    VQ_EXPOSE(LightningEffect, targetRenderer, curve, eventTime)
};

/// Gives the materials below it their shaders again, for parts loaded from a package.
class ReApplyShaders : public Component {
public:
    List<Ref<Renderer>> renderers;
    List<Shared<Material>> materials;
    List<String> shaders;

private:
    void wake() override { renderers = node().getAllInChildren<Renderer>(); }
    void start() override;

    VQ_EXPOSE(ReApplyShaders)
};

}  // namespace vq::app::c000300118
