/*
 * Runs every animation as a routine that moves the clock `left` between `length` and 0 and shows
 * the pose of `left / length` each frame. `Play` and `PlayReverse` set only the clock and the
 * direction, then start that same routine; each subclass's `GoTo` turns the normalised time into a
 * value of its own.
 */
#include "frameworks/virtual_lab/simple_animations.h"

namespace vq::app::virtual_lab {

namespace {

// The clamp keeps a curve that overshoots from carrying the value past `a` or `b`.
Vec3 lerpClamped(Vec3 a, Vec3 b, float weight) {
    const float w = std::clamp(weight, 0.0f, 1.0f);
    return a + (b - a) * w;
}

}  // namespace

void SimpleAnimationAbstract::Play() {
    isPlaying = true;
    reverse = false;
    left = length;
    run(Animate());
}

void SimpleAnimationAbstract::PlayReverse() {
    isPlaying = true;
    reverse = true;
    left = 0;
    run(Animate());
}

void SimpleAnimationAbstract::UpdateOneFrame() {
    logInfo(" UpdateOneFrame()");
    GoTo(left / length);
    left -= Time::delta();
}

void SimpleAnimationAbstract::UpdateOneFrameReverse() {
    logInfo(" UpdateOneFrame()");
    GoTo(left / length);
    left += Time::delta();
}

void SimpleAnimationAbstract::onEnable() {
    if (playOnAwake) Play();
}

void SimpleAnimationAbstract::unsupported(StringView what) {
    fail(String(what) + " cannot take its values from the object");
}

// Forward with a length of 0.5 and frames of 0.2 s, it shows 1, 0.6 and 0.2; the clock then stands
// at -0.1 and the loop ends.
Routine SimpleAnimationAbstract::Animate() {
    while (left >= 0 && left <= length) {
        GoTo(left / length);
        left += reverse ? Time::delta() : -Time::delta();
        co_await endOfFrame();
    }
    if (!isLoop) {
        // Whatever the frame times were, the run ends exactly on its final value.
        GoTo(reverse ? 1 : 0);
        isPlaying = false;
        co_return;
    }
    left = reverse ? 0 : length;
    isPlaying = false;
    run(Animate());
}

// Blends from the start with the curve read at `1 - point`; rotation and scale blend from the end
// with it read at `point`, so a lopsided curve shapes them differently.
void SimplePositionAnimation::GoTo(float point) {
    const Vec3 at = lerpClamped(startPosition, endPosition, curve.evaluate(1 - point));
    if (useLocal) {
        node().setLocalPosition(at);
    } else {
        node().setPosition(at);
    }
}

void SimpleRotationAnimation::GoTo(float point) {
    const Vec3 angles = lerpClamped(endAngle, startAngle, curve.evaluate(point));
    if (useLocal) {
        node().setLocalEuler(angles);
    } else {
        node().setEuler(angles);
    }
}

void SimpleScaleAnimation::GoTo(float point) {
    node().setLocalScale(lerpClamped(endSize, startSize, curve.evaluate(point)));
}

void SimpleParticleEmissionAnimation::wake() {
    if (!system) system = node().get<Particles>();
}

// Unclamped: from 100 to 0, a curve value of 1.1 gives a rate of 110.
void SimpleParticleEmissionAnimation::GoTo(float point) {
    if (system) system->rate = float(endCount) + float(startCount - endCount) * curve.evaluate(point);
}

void SimpleLightAnimation::GoTo(float point) {
    if (aLight) aLight->intensity = endIntensity + (startIntensity - endIntensity) * curve.evaluate(point);
}

}  // namespace vq::app::virtual_lab
