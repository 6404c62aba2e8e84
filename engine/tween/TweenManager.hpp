#pragma once
// TweenManager: runs every tween of the engine, once per frame, on scaled or unscaled time.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/object/Ref.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/tween/TweenSlot.hpp"

namespace engine {

class Object;

/// Owns the pool of tweens. Tweens and callbacks may create and kill tweens at any time, also inside
/// Update: a tween created during Update first advances in the next one, and a killed tween's slot is
/// reused only after the running callbacks have returned. Running tweens allocate nothing per frame.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// Tweens a value from what `getter` returns when the tween starts (after its delay) to `endValue`
    /// over `duration` seconds per loop. T is taken from `endValue`: float, int, Vec2, Vec3 or Color.
    template <TweenValue T>
    Tween To(std::type_identity_t<std::function<T()>> getter,
             std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
        detail::Channel<T> channel;
        channel.getter = std::move(getter);
        channel.setter = std::move(setter);
        channel.endValue = endValue;
        return Create(detail::TweenChannel(std::move(channel)), duration);
    }

    /// Calls `callback` once `delay` seconds have passed; Kill(true) calls it at once.
    Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);

    /// Kills every tween bound to `target` (SetTarget).
    void Kill(const Ref<Object>& target, bool complete = false);
    void KillAll(bool complete = false);
    /// Tweens not yet finished nor killed.
    int ActiveCount() const { return activeCount_; }

    /// One frame: tweens on scaled time advance by `deltaTime`, those on unscaled time by
    /// `unscaledDeltaTime`.
    void Update(float deltaTime, float unscaledDeltaTime);

private:
    friend class Tween;
    /// Every public entry point holds one; the outermost recycles the slots of tweens that ended.
    class Scope;

    Tween Create(detail::TweenChannel channel, float duration);
    detail::TweenSlot* Find(uint32_t index, uint32_t generation);
    void KillSlot(uint32_t index, bool complete);
    void Advance(uint32_t index, float dt);
    void Finish(uint32_t index);
    void MarkDead(detail::TweenSlot& slot, uint32_t index);
    void Recycle();

    std::shared_ptr<detail::TweenHome> home_;
    std::deque<detail::TweenSlot> slots_;  // a deque: slots never move while their callbacks run
    std::vector<uint32_t> freeList_;
    std::vector<uint32_t> toRecycle_;
    uint64_t nextSerial_ = 1;
    int activeCount_ = 0;
    int depth_ = 0;
    bool updating_ = false;
};

}  // namespace engine
