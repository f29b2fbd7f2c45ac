#pragma once

#include "engine/engine.h"

namespace vq::app::phase_scene {

/// Bobs below its first height, or with `Wave` rocks.
class PelzoSceneScience04_EffectWater : public Component {
public:
    bool Wave = false;
    float UpDownValue = 0;
    float WaveValue = 1;  ///< degrees

private:
    void wake() override { PosY = node().localPosition().y; }
    void onEnable() override { runningTime = 0; }
    void update() override;

    float runningTime = 0;
    float PosY = 0;

    VQ_EXPOSE(PelzoSceneScience04_EffectWater, Wave, UpDownValue, WaveValue)
};

/// A slide show on the image of its node.
class PelzoSceneScience09_Change_Texture : public Component {
public:
    List<Shared<Texture>> sprite;
    float Change_time = 0;  ///< seconds
    int Pick_Image = 0;

private:
    void update() override;

    float time = 0;

    VQ_EXPOSE(PelzoSceneScience09_Change_Texture, sprite, Change_time, Pick_Image)
};

/// Plays particles between two times after it is enabled, and hides them once the last has died.
class PelzoSceneScience13_Water_Ps : public Component {
public:
    Ref<Particles> _Ps;
    float _Ps_StartTime = 0, _Ps_EndTime = 0;

private:
    void onEnable() override;
    void update() override;

    float _Time = 0;

    VQ_EXPOSE(PelzoSceneScience13_Water_Ps, _Ps, _Ps_StartTime, _Ps_EndTime)
};

/// Shows a running counter for `wait_time` seconds, and then the next text.
class Pelzo09Text : public Component {
public:
    List<Ref<Text>> ViewText;
    Ref<Text> nextText;
    float wait_time = 0;

private:
    void wake() override { anis = node().getAllInChildren<TweenAnimation>(); }
    void onEnable() override;
    void update() override;

    List<Ref<TweenAnimation>> anis;
    int64_t currentTick = 0;

    VQ_EXPOSE(Pelzo09Text, ViewText, nextText, wait_time)
};

/// Lets a light drift along x, from its first place whenever it is enabled.
class LightCookieSize : public Component {
    void start() override { OriPos = node().position(); }
    void onEnable() override;
    void physicsStep() override;

    std::optional<Vec3> OriPos;
    float runningTime = 0;

    VQ_EXPOSE(LightCookieSize)
};

}  // namespace vq::app::phase_scene
