#pragma once

#include "frameworks/virtual_lab/lab_basics.h"

namespace vq::app::virtual_lab {

/// Six seconds after its first frame, colours the distillation's particles in four ramps, a physics step at a time:
/// green, sky blue, orange and red spread from each particle's birth further into its life, which ends white.
class DistillationParticle : public Component {
public:
    Ref<Particles> particleDistallation;
    Color orange{1, 0.57f, 0, 1};
    Color sky{0, 0.78f, 1, 1};

private:
    void wake() override { particleDistallation = node().get<Particles>(); }
    void start() override { run(CoroutineParticleGradient()); }
    Routine CoroutineParticleGradient();

    VQ_EXPOSE(DistillationParticle, orange, sky)
};

/// Raises `onDelayedAction` `delayTime` seconds after each `DoAction`.
class DelayActivation : public Component {
public:
    float delayTime = 0;  ///< seconds
    Events onDelayedAction;

    void DoAction() { run(DelayAndDo(delayTime)); }

private:
    Routine DelayAndDo(float delay);

    VQ_EXPOSE(DelayActivation, delayTime, onDelayedAction, DoAction)
};

/// Shows its name tag whenever it is enabled.
class NameTagActivator : public Component {
public:
    Ref<Animator> nameTag;

private:
    void onEnable() override {
        if (nameTag) nameTag->node().show();
    }

    VQ_EXPOSE(NameTagActivator, nameTag)
};

}  // namespace vq::app::virtual_lab
