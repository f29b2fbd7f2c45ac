#pragma once

#include "frameworks/virtual_lab/lab_basics.h"

namespace vq::app::virtual_lab {

/// The season buttons: each sets the sky's material and shows its season's set.
class WeatherManager : public Component {
public:
    Shared<Material> winter, summer;
    Ref<Renderer> fakeSkyBox;
    Ref<Node> player;  ///< may be empty
    Ref<Node> winterous, summerous;

    void OnWinterButtonClicked();
    void OnSummerButtonClicked();

private:
    VQ_EXPOSE(WeatherManager, winter, summer, fakeSkyBox, player, winterous, summerous, OnWinterButtonClicked,
              OnSummerButtonClicked)
};

/// Warms the glass's shared material ("_Therming") while the lamp's flame burns: from 0.5 to 1.2, a hold of 6 s,
/// then on to 2.0.
class GlassShader : public Component {
public:
    Ref<Node> alholParticle;  ///< the flame

    void StartShaderValueControl() { run(heat()); }

private:
    void start() override;
    Routine heat();

    Shared<Material> glassMat;

    VQ_EXPOSE(GlassShader, alholParticle, StartShaderValueControl)
};

/// Keeps its object where its target is, after every other frame step. It follows the player.
class TargetFollower : public Component {
public:
    Ref<Node> target;  ///< may be empty

private:
    void start() override;
    void lateUpdate() override;

    VQ_EXPOSE(TargetFollower, target)
};

/// Raises `onEnable` once, as it starts.
class InstantActiveFalser : public Component {
public:
    Events onEnable;

private:
    void start() override { onEnable.raise(); }

    VQ_EXPOSE(InstantActiveFalser, onEnable)
};

/// Placed in the lab's scenes; it does nothing.
class AnimPlayer : public Component {
    VQ_EXPOSE(AnimPlayer)
};

/// Placed in the lab's scenes; it does nothing.
class PlayMode : public Component {
    VQ_EXPOSE(PlayMode)
};

}  // namespace vq::app::virtual_lab
