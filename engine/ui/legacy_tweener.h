#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace vq {

enum class TweenerStyle { Once, Loop, PingPong };

/// Runs a factor from 0 to 1 while it is enabled, in unscaled time. At the end it disables itself.
class LegacyTweener : public Component {
public:
    float duration = 1;  ///< seconds
    float delay = 0;
    TweenerStyle style = TweenerStyle::Once;
    Event<> onFinished;

    /// Starts the node's tweener of this kind afresh; it is added if missing.
    template <class Kind>
    static Ref<Kind> begin(Node& node, float seconds) {
        Ref<Kind> tweener = node.get<Kind>();
        if (!tweener) tweener = node.add<Kind>();
        tweener->restart(seconds);
        return tweener;
    }

    float factor() const { return factor_; }
    void playForward() { play(true); }
    void playReverse() { play(false); }
    /// Shows the beginning of the direction in which it plays.
    void resetToBeginning();
    /// Shows this factor.
    void sample(float factor, bool isFinished);

    virtual void setStartToCurrentValue() {}
    virtual void setEndToCurrentValue() {}

protected:
    virtual void onUpdate(float factor, bool isFinished) = 0;
    void update() override;

private:
    void play(bool forward);
    void restart(float seconds);

    float factor_ = 0;
    float waited_ = 0;
    bool forward_ = true;

    VQ_EXPOSE(LegacyTweener, duration, delay, style, onFinished, playForward, playReverse, resetToBeginning)
};

/// Fades its node with everything below it.
class AlphaTweener : public LegacyTweener {
public:
    float from = 1;
    float to = 1;

    float value();
    void setValue(float alpha);
    void setStartToCurrentValue() override { from = value(); }
    void setEndToCurrentValue() override { to = value(); }

private:
    void onUpdate(float factor, bool) override { setValue(from * (1 - factor) + to * factor); }

    VQ_EXPOSE(AlphaTweener, from, to)
};

/// Fills its node's image.
class FillTweener : public LegacyTweener {
public:
    float from = 1;
    float to = 1;

    /// 0 without an image.
    float value();
    void setValue(float amount);
    void setStartToCurrentValue() override { from = value(); }
    void setEndToCurrentValue() override { to = value(); }

private:
    void onUpdate(float factor, bool) override { setValue(from * (1 - factor) + to * factor); }

    VQ_EXPOSE(FillTweener, from, to)
};

/// Scales its node.
class ScaleTweener : public LegacyTweener {
public:
    Vec3 from = Vec3::one;
    Vec3 to = Vec3::one;

    Vec3 value() { return node().localScale(); }
    void setValue(Vec3 scale) { node().setLocalScale(scale); }
    void setStartToCurrentValue() override { from = value(); }
    void setEndToCurrentValue() override { to = value(); }

private:
    void onUpdate(float factor, bool) override { setValue(from * (1 - factor) + to * factor); }

    VQ_EXPOSE(ScaleTweener, from, to)
};

}  // namespace vq
