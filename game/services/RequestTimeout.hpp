#pragma once
// RequestTimeout: the limit of the services' own requests, from an authored number of seconds.

#include <algorithm>
#include <chrono>
#include <cmath>

namespace game {

/// Whole milliseconds between 1 ms and a minute; a value that is not a number reads as 10 s. A request
/// without a sane limit is what must not exist.
inline std::chrono::milliseconds RequestTimeout(float seconds) {
    const float clamped = std::isfinite(seconds) ? std::clamp(seconds, 0.001f, 60.0f) : 10.0f;
    return std::chrono::milliseconds(static_cast<long>(clamped * 1000.0f));
}

}  // namespace game
