#pragma once
// Ease: the standard easing functions of the tweens, mapping a loop's progress to the share of the change.

namespace engine {

/// Easing functions by name; every one maps 0 to 0 and 1 to 1 exactly.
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
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The ease of tweens that set none, as the common tween libraries have it.
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;

/// Eased progress for `t` in [0, 1]; `t` outside is clamped. Back and Elastic overshoot in between.
float Evaluate(Ease ease, float t);

}  // namespace engine
