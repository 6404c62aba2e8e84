#pragma once
// Tween: the handle of a running tween, with the chained setters that shape it after creation.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/object/Ref.hpp"
#include "engine/tween/AnimationCurve.hpp"
#include "engine/tween/Ease.hpp"

namespace engine {

class Object;
class TweenManager;

namespace detail {
struct TweenSlot;
// Shared by a manager and its handles; cleared when the manager goes, so handles never dangle.
struct TweenHome {
    TweenManager* manager = nullptr;
};
}  // namespace detail

/// How a tween with several loops plays each one after the first.
enum class LoopType {
    Restart,      // from the start value again
    Yoyo,         // back and forth: every second loop runs from the end to the start
    Incremental,  // each loop goes on from where the previous ended, by the same change
};

/// A cheap copyable handle; once its tween has finished or been killed it reads inactive and ignores calls.
///
/// Setters return the handle for chaining: `tweens.To(get, set, 1.f,
/// 0.5f).SetEase(Ease::OutBack).OnComplete(f)`. Delay, loops and relative mode count only when set before the
/// tween starts (right after creation).
class Tween {
public:
    Tween() = default;

    Tween SetEase(Ease ease) const;
    /// The curve is read from its first to its last key over each loop.
    Tween SetEase(AnimationCurve curve) const;
    /// Seconds to wait before the start value is read and the tween begins; once, not per loop.
    Tween SetDelay(float seconds) const;
    /// `loops` is the number of plays (0 counts as 1); -1 or any negative number loops forever.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    /// True: advance on unscaled time, so the tween runs while the game's time scale is 0.
    Tween SetUpdate(bool ignoreTimeScale) const;
    /// The tween dies, without completion, once the target has been destroyed.
    Tween SetTarget(Ref<Object> target) const;
    /// The end value is taken as an offset from the start value.
    Tween SetRelative(bool relative = true) const;
    /// Float components are rounded to whole numbers (UI positions that must stay on pixels).
    Tween SetSnapping(bool snapping = true) const;

    /// After every step that writes a value.
    Tween OnUpdate(std::function<void()> callback) const;
    /// At the end of every loop, the last one included.
    Tween OnStepComplete(std::function<void()> callback) const;
    /// Once, after the last loop or when completed early; never for a tween killed without completion.
    Tween OnComplete(std::function<void()> callback) const;
    /// Whenever the tween ends, completed or not (after OnComplete).
    Tween OnKill(std::function<void()> callback) const;

    /// Stops the tween; with `complete` it first jumps to its end value and runs OnComplete.
    void Kill(bool complete = false) const;
    /// Same as Kill(true). A tween that loops forever ends at the end of its current loop.
    void Complete() const { Kill(true); }
    void Pause() const;
    void Play() const;

    /// Alive: not yet finished nor killed (its completion callbacks count as alive).
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const;
    /// Seconds played since the delay ended; with `includeLoops` false, only within the current loop.
    float Elapsed(bool includeLoops = true) const;
    /// Seconds of one loop, or of all loops (infinity when it loops forever).
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;

    bool operator==(const Tween& o) const {
        return home_ == o.home_ && index_ == o.index_ && generation_ == o.generation_;
    }

private:
    friend class TweenManager;
    Tween(std::shared_ptr<detail::TweenHome> home, uint32_t index, uint32_t generation)
        : home_(std::move(home)), index_(index), generation_(generation) {}
    /// The tween's state while it can still be changed (not finishing, not gone), else null.
    detail::TweenSlot* Editable() const;
    /// The tween's state while it is active, else null.
    const detail::TweenSlot* Alive() const;

    std::shared_ptr<detail::TweenHome> home_;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
