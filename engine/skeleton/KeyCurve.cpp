#include "engine/skeleton/KeyCurve.hpp"

#include <cmath>

namespace engine {

namespace {
// One coordinate of the cubic bezier with ends 0 and 1, at parameter t.
double Cubic(double c1, double c2, double t) {
    const double u = 1 - t;
    return 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t;
}
double CubicSlope(double c1, double c2, double t) {
    const double u = 1 - t;
    return 3 * u * u * c1 + 6 * u * t * (c2 - c1) + 3 * t * t * (1 - c2);
}
}  // namespace

float KeyCurve::Apply(float p) const {
    if (!(p > 0)) return 0;  // NaN too
    if (p >= 1) return 1;
    switch (type) {
        case Type::Linear:
            return p;
        case Type::Stepped:
            return 0;
        case Type::Bezier:
            break;
    }
    // Find t with x(t) = p: Newton from t = p, falling back to bisection where the slope is flat. x is
    // monotonic because both x control points lie in [0, 1].
    double lo = 0, hi = 1, t = p;
    for (int i = 0; i < 24; ++i) {
        const double err = Cubic(x1, x2, t) - p;
        if (std::fabs(err) < 1e-7) break;
        if (err < 0) {
            lo = t;
        } else {
            hi = t;
        }
        const double slope = CubicSlope(x1, x2, t);
        double next = slope > 1e-6 ? t - err / slope : (lo + hi) / 2;
        if (next <= lo || next >= hi) next = (lo + hi) / 2;
        t = next;
    }
    return static_cast<float>(Cubic(y1, y2, t));
}

}  // namespace engine
