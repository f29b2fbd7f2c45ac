#pragma once

namespace vq {

/// How a motion spends its time. Back overshoots by the usual 10 per cent.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The share of the way covered at the share `t` of the time: exactly 0 up to 0 and exactly 1 from 1.
float eased(Ease ease, float t);

/// The classic curves by number, in the order that older lesson data stores them. Unlike `eased`, they go from a start
/// to an end value and are not held at the ends: the exponential ones stop 1/1024 short, the springy ones overshoot.
enum class ClassicEase {
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseInQuart,
    EaseOutQuart,
    EaseInOutQuart,
    EaseInQuint,
    EaseOutQuint,
    EaseInOutQuint,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseInExpo,
    EaseOutExpo,
    EaseInOutExpo,
    EaseInCirc,
    EaseOutCirc,
    EaseInOutCirc,
    Linear,
    Spring,
    EaseInBounce,
    EaseOutBounce,
    EaseInOutBounce,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseInElastic,
    EaseOutElastic,
    EaseInOutElastic,
    Punch,  ///< moves linearly here; `punchCurve` is the shake itself
};

/// The value between `start` and `end` at the share `t` of the time. A number outside the list is linear.
float classicEase(ClassicEase ease, float start, float end, float t);
/// A shake that dies away: 0 at both ends.
float punchCurve(float amplitude, float t);
/// A step between two angles in degrees, the shorter way round.
float classicAngleLerp(float start, float end, float t);

}  // namespace vq
