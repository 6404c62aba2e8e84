/*
 * Turns a loop's progress into eased progress. Evaluate settles everything outside the open range
 * from 0 to 1 itself, so the formulas in Apply see only values strictly inside it. The InOut eases
 * use one formula up to the middle and its mirror image after it, and the bounces are all built
 * from OutBounce.
 */
#include "engine/tween/Ease.hpp"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double PI = std::numbers::pi;
// Overshoot of the Back eases: about 10 % past the end.
constexpr double BACK = 1.70158;
constexpr double BACK_IN_OUT = BACK * 1.525;
// Multiplied by 10 * t inside the sine, this makes one full swing per 0.3 of progress; the InOut
// constant, with 20 * t, makes one per 0.225.
constexpr double ELASTIC = 2 * PI / 3;
constexpr double ELASTIC_IN_OUT = 2 * PI / 4.5;

// Four arcs of one parabola that meet at the value 1. This works because n equals d * d: at t = 1
// / d the first arc gives n / (d * d) = 1. Change the two together or the curve jumps.
double OutBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        // Measures t from the middle of this arc, its lowest point at 0.75. For t = 0.5 that is
        // about -0.045, and the result is 0.765625.
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

double Apply(Ease ease, double t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * PI / 2);
        case Ease::OutSine:
            return std::sin(t * PI / 2);
        case Ease::InOutSine:
            return -(std::cos(PI * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            // At t = 0.25 this gives 0.125 and at t = 0.75 it gives 1 - 0.125 = 0.875; both halves
            // meet at 0.5.
            return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3);
        case Ease::InOutCubic:
            return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
        case Ease::InQuart:
            return std::pow(t, 4);
        case Ease::OutQuart:
            return 1 - std::pow(1 - t, 4);
        case Ease::InOutQuart:
            return t < 0.5 ? 8 * std::pow(t, 4) : 1 - std::pow(-2 * t + 2, 4) / 2;
        case Ease::InQuint:
            return std::pow(t, 5);
        case Ease::OutQuint:
            return 1 - std::pow(1 - t, 5);
        case Ease::InOutQuint:
            return t < 0.5 ? 16 * std::pow(t, 5) : 1 - std::pow(-2 * t + 2, 5) / 2;
        case Ease::InExpo:
            // Would give 2^-10, about 0.001, at t = 0, which is why Evaluate handles the ends.
            return std::pow(2, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
        case Ease::InCirc:
            // The root needs t within [-1, 1]; beyond that it would be NaN.
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                           : (std::sqrt(1 - std::pow(-2 * t + 2, 2)) + 1) / 2;
        case Ease::InBack:
            // The square outweighs the cube at first, so the value dips below 0: about -0.088 at t
            // = 0.5.
            return (BACK + 1) * t * t * t - BACK * t * t;
        case Ease::OutBack:
            return 1 + (BACK + 1) * std::pow(t - 1, 3) + BACK * std::pow(t - 1, 2);
        case Ease::InOutBack:
            return t < 0.5
                       ? (std::pow(2 * t, 2) * ((BACK_IN_OUT + 1) * 2 * t - BACK_IN_OUT)) / 2
                       : (std::pow(2 * t - 2, 2) * ((BACK_IN_OUT + 1) * (t * 2 - 2) + BACK_IN_OUT) + 2) / 2;
        case Ease::InElastic:
            return -std::pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75) * ELASTIC);
        case Ease::OutElastic:
            // The shift of 0.75 puts the sine at -1 for t = 0, so the curve sets out from 0 and
            // swings around 1 with shrinking width.
            return std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * ELASTIC) + 1;
        case Ease::InOutElastic:
            return t < 0.5
                       ? -(std::pow(2, 20 * t - 10) * std::sin((20 * t - 11.125) * ELASTIC_IN_OUT)) / 2
                       : (std::pow(2, -20 * t + 10) * std::sin((20 * t - 11.125) * ELASTIC_IN_OUT)) / 2 + 1;
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value that is no enumerator; it acts as Linear.
    return t;
}

}  // namespace

// The negated comparison below also catches NaN, which t <= 0 would let through to Apply.
float Evaluate(Ease ease, float t) {
    // The formulas only come close to the end points (Expo, Elastic); a finished loop must land exactly.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    return static_cast<float>(Apply(ease, t));
}

}  // namespace engine
