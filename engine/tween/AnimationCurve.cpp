/*
 * Evaluates a curve by finding the two keys around a time and blending their values and tangents
 * with a cubic Hermite polynomial. The binary search in Evaluate relies on the constructor's sort;
 * the factories only choose tangents that make the cubic a line or a smooth step.
 */
#include "engine/tween/AnimationCurve.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // Negated so that a NaN time also returns the first value instead of reaching the search.
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;

    // First key strictly after `time`; the segment starts at the key before it.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    // The two range checks guarantee a key on each side, and a.time <= time < b.time keeps the
    // span above zero even when other keys share a time.
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;

    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor span. The
    // default EaseInOut at 0.25 gives h01 = 0.1875 - 0.03125 = 0.15625.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
