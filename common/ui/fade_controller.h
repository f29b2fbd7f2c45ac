#pragma once

#include "engine/engine.h"

namespace vq::app {

/// Told when a `FadeController`'s fade has ended.
class IFade {
public:
    virtual void FadeInComplete() = 0;
    virtual void FadeOutComplete() = 0;

protected:
    ~IFade() = default;
};

/// Fades an image in from clear or out from opaque, one fade at a time, and then tells its listeners: the `IFade`
/// components of `objTargets`, taken when it starts, and those added later.
class FadeController : public Component {
public:
    static inline Ref<FadeController> instance;  ///< the one woken last

    Ref<Image> image;
    float duration = 0.5f;  ///< seconds
    List<Ref<Node>> objTargets;

    void FadeIn() { fade(0, 1); }
    void FadeOut() { fade(1, 0); }
    /// The `IFade` of that object hears both ends; nothing happens for an object without one.
    void AddListener(Ref<Node> target);
    void RemoveListener(Ref<Node> target);
    bool isFading() const { return !able; }

protected:
    void wake() override { instance = this; }
    void start() override;
    /// After the listeners have heard that a fade ended.
    virtual void faded(bool /*in*/) {}

private:
    void fade(float from, float to);
    bool able = true;
    List<Ref<IFade>> listeners_;

    VQ_EXPOSE(FadeController, image, duration, objTargets, FadeIn, FadeOut, AddListener, RemoveListener)
};

/// A blink over the view: dark, then clear again.
class BlinkEft : public FadeController {
    void faded(bool in) override {
        if (in) FadeOut();
    }

    VQ_EXPOSE(BlinkEft)
};

/// Writes each end of a fade to the log, naming itself.
class IFadeReceiver : public Component, public IFade {
public:
    void FadeInComplete() override;
    void FadeOutComplete() override;

protected:
    virtual String label() const { return "IFadeReceiver"; }

private:
    VQ_EXPOSE(IFadeReceiver)
};

class IFadeReceiver2 : public IFadeReceiver {
    String label() const override { return "IFadeReceiver2"; }
    VQ_EXPOSE(IFadeReceiver2)
};

}  // namespace vq::app
