#pragma once
// KeyCurve: how a keyframed value moves from one key to the next (linear, stepped or a cubic bezier).

namespace engine {

/// The shape of one segment between two keys, applied to the segment's progress 0..1.
struct KeyCurve {
    enum class Type { Linear, Stepped, Bezier };

    Type type = Type::Linear;
    // Bezier control points in the unit square, the ends being (0, 0) and (1, 1); x1 and x2 lie in [0, 1] so
    // that time only moves forward, y1 and y2 may leave [0, 1] to overshoot.
    float x1 = 0, y1 = 0, x2 = 1, y2 = 1;

    static constexpr KeyCurve Linear() { return {}; }
    static constexpr KeyCurve Stepped() { return {Type::Stepped}; }
    static constexpr KeyCurve Bezier(float x1, float y1, float x2, float y2) {
        return {Type::Bezier, x1, y1, x2, y2};
    }

    /// The eased progress for a segment progress `p` (clamped to [0, 1]). Stepped holds 0 until p reaches 1.
    float Apply(float p) const;
};

}  // namespace engine
