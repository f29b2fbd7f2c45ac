#pragma once

#include "frameworks/virtual_lab/lab_basics.h"

namespace vq::app::virtual_lab {

/// Animates one property of its object from a start value to an end value over `length` seconds, shaped by `curve`.
/// A forward run goes from the start to the end, a backward run back; callers poll `isPlaying` for the end of a run.
class SimpleAnimationAbstract : public Component {
public:
    bool isPlaying = false;
    bool isLoop = false;
    float length = 0.5f;  ///< seconds
    float left = 0.5f;    ///< the run's clock, from `length` down to 0 forward, up from 0 backward
    Curve curve = Curve::smooth();
    bool playOnAwake = false;
    bool reverse = false;
    bool animateOnValidate = false;  ///< not used outside the scene editor

    void Play();
    void PlayReverse();
    void SetLength(float len) { length = len; }
    /// Shows the pose of normalised time `point`: 1 the start value, 0 the end value of a forward run.
    virtual void GoTo(float point) = 0;
    virtual void SetStartFromObject() = 0;
    virtual void SetEndFromObject() = 0;
    /// Stepping by hand: the pose at the clock, then the clock on by a frame.
    void UpdateOneFrame();
    void UpdateOneFrameReverse();
    /// Starts `Play` after `time` seconds (the procedure lab's animations).
    void InvokeEvent(float time) { callLater("Play", time); }

protected:
    void onEnable() override;
    static void unsupported(StringView what);

private:
    Routine Animate();

    VQ_EXPOSE(SimpleAnimationAbstract, isPlaying, isLoop, length, left, curve, playOnAwake, reverse, animateOnValidate,
              Play, PlayReverse, SetLength, GoTo, SetStartFromObject, SetEndFromObject, UpdateOneFrame,
              UpdateOneFrameReverse)
};

class SimplePositionAnimation : public SimpleAnimationAbstract {
public:
    bool useLocal = true;
    Vec3 startPosition;
    Vec3 endPosition{10, 10, 10};

    void GoTo(float point) override;
    void SetStartFromObject() override { startPosition = current(); }
    void SetEndFromObject() override { endPosition = current(); }

private:
    Vec3 current() const { return useLocal ? node().localPosition() : node().position(); }

    VQ_EXPOSE(SimplePositionAnimation, useLocal, startPosition, endPosition, InvokeEvent)
};

class SimpleRotationAnimation : public SimpleAnimationAbstract {
public:
    Vec3 startAngle;
    Vec3 endAngle{90, 90, 90};
    bool useLocal = false;

    void GoTo(float point) override;
    void SetStartFromObject() override { startAngle = current(); }
    void SetEndFromObject() override { endAngle = current(); }

private:
    Vec3 current() const { return useLocal ? node().localEuler() : node().euler(); }

    VQ_EXPOSE(SimpleRotationAnimation, startAngle, endAngle, useLocal)
};

class SimpleScaleAnimation : public SimpleAnimationAbstract {
public:
    Vec3 startSize;
    Vec3 endSize;

    void GoTo(float point) override;
    void SetStartFromObject() override { unsupported("SimpleScaleAnimation"); }
    void SetEndFromObject() override { unsupported("SimpleScaleAnimation"); }

private:
    void start() override { node().setLocalScale(startSize); }

    VQ_EXPOSE(SimpleScaleAnimation, startSize, endSize)
};

class SimpleParticleEmissionAnimation : public SimpleAnimationAbstract {
public:
    Ref<Particles> system;
    int startCount = 100;
    int endCount = 0;

    void GoTo(float point) override;
    void SetStartFromObject() override { unsupported("SimpleParticleEmissionAnimation"); }
    void SetEndFromObject() override { unsupported("SimpleParticleEmissionAnimation"); }

private:
    void wake() override;

    VQ_EXPOSE(SimpleParticleEmissionAnimation, system, startCount, endCount, InvokeEvent)
};

class SimpleLightAnimation : public SimpleAnimationAbstract {
public:
    Ref<Light> aLight;
    float startIntensity = 0;
    float endIntensity = 1;

    void GoTo(float point) override;
    void SetStartFromObject() override { unsupported("SimpleLightAnimation"); }
    void SetEndFromObject() override { unsupported("SimpleLightAnimation"); }

private:
    VQ_EXPOSE(SimpleLightAnimation, aLight, startIntensity, endIntensity)
};

}  // namespace vq::app::virtual_lab
