#pragma once

#include "engine/engine.h"

namespace vq::app::FimbLib {

/// A base that remembers the components it has looked up on its own node.
class CachedKovrel : public Component {
public:
    /// Looked up again while there is none, or once it has been destroyed.
    template <class T>
    Ref<T> cached() {
        for (const Ref<Component>& part : parts_) {
            if (T* wanted = part ? dynamic_cast<T*>(&*part) : nullptr) return wanted;
        }
        const Ref<T> found = node().get<T>();
        if (found) parts_.add(found);
        return found;
    }

private:
    List<Ref<Component>> parts_;
};

/// Fades a canvas group. It disables itself at the end of a `Once` run.
class TweenCanvasAlpha : public CachedKovrel {
public:
    enum class TweenStyle { Once, Loop, PingPong };

    Ref<CanvasGroup> _target;  ///< unless set, that of its node
    TweenStyle playStyle = TweenStyle::Once;
    float from = 0, to = 1;
    float duration = 1;  ///< seconds, above 0
    bool ignoreTimeScale = false;
    bool isReverse = false;
    Event<> onFinished;

    Ref<CanvasGroup> Target() { return _target ? _target : cached<CanvasGroup>(); }
    /// Seconds into the run.
    float current() const { return current_; }

    /// These three start from the beginning.
    void Play();
    void PlayForward();
    void PlayReverse();
    /// Applies the alpha.
    void Invalidate();

private:
    void start() override { current_ = 0; }
    void update() override;

    float current_ = 0;

    VQ_EXPOSE(TweenCanvasAlpha, _target, playStyle, from, to, duration, ignoreTimeScale, isReverse, onFinished, Play,
              PlayForward, PlayReverse)
};

}  // namespace vq::app::FimbLib
