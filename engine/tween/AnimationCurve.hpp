#pragma once
// AnimationCurve: an authored curve of keyframes, used as a custom ease and for other authored shapes.

#include <vector>

namespace engine {

/// One point of a curve; the tangents are slopes (value per unit of time) on either side of the key.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    bool operator==(const Keyframe&) const = default;
};

/// Keys sorted by time, cubic Hermite between neighbours, flat (the end keys' values) outside them.
class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys in any order; they are sorted by time (keys at equal times keep their order).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);
    /// From (t0, v0) to (t1, v1) with flat ends: a smooth step.
    static AnimationCurve EaseInOut(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);

    /// The curve at `time`; 0 without keys. An infinite tangent holds the left key's value (a step).
    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return keys_; }
    bool Empty() const { return keys_.empty(); }
    /// Time of the first and last keys (0 without keys).
    float StartTime() const { return keys_.empty() ? 0 : keys_.front().time; }
    float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
