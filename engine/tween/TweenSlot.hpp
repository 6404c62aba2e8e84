#pragma once
// TweenSlot: the pooled state of one tween inside the manager. Internal to the tween folder.

#include <cstdint>
#include <functional>
#include <type_traits>
#include <variant>

#include "engine/object/Math.hpp"
#include "engine/object/Ref.hpp"
#include "engine/tween/AnimationCurve.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {

class Object;

/// The value types a tween can drive.
template <class T>
concept TweenValue = std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vec2> ||
    std::is_same_v<T, Vec3> || std::is_same_v<T, Color>;

namespace detail {

/// Getter, setter and the numbers of one tweened value. Integers are interpolated in double and
/// rounded, so a change across the whole int range neither overflows nor loses steps.
template <class T>
struct Channel {
    using Store = std::conditional_t<std::is_same_v<T, int>, double, T>;
    std::function<T()> getter;
    std::function<void(T)> setter;
    T endValue{};
    Store start{};
    Store change{};
};

using TweenChannel =
    std::variant<std::monostate, Channel<float>, Channel<int>, Channel<Vec2>, Channel<Vec3>, Channel<Color>>;

enum class SlotState : uint8_t {
    Free,        // in the free list
    Live,        // running (or waiting for its delay)
    Completing,  // running its completion; changes and kills are ignored
    Dead,        // finished or killed; recycled once no callback of the manager is running
};

/// Time sums this close to a loop's end count as having reached it.
inline constexpr double TIME_EPSILON = 1e-6;

struct TweenSlot {
    uint32_t generation = 1;
    SlotState state = SlotState::Free;
    uint64_t serial = 0;  // creation order: a pass skips tweens created after it began
    TweenChannel channel;
    Ease ease = DEFAULT_EASE;
    bool useCurve = false;
    AnimationCurve curve;
    float duration = 0;
    float delay = 0;
    double delayElapsed = 0;  // double, with TIME_EPSILON: 25 frames of 0.04f make a whole second
    double position = 0;      // seconds into the current loop
    int loops = 1;            // -1: forever
    int completedLoops = 0;
    LoopType loopType = LoopType::Restart;
    bool ignoreTimeScale = false;
    bool relative = false;
    bool snapping = false;
    bool started = false;
    bool paused = false;
    bool hasTarget = false;
    Ref<Object> target;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;
};

}  // namespace detail
}  // namespace engine
