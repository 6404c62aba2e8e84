#include "engine/tween/TweenManager.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace engine {

using detail::SlotState;
using detail::TweenSlot;

namespace {

float Snap(float v) {
    return std::round(v);
}
Vec2 Snap(Vec2 v) {
    return {std::round(v.x), std::round(v.y)};
}
Vec3 Snap(Vec3 v) {
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
}
Color Snap(Color c) {
    return c;
}

// Rounds half away from zero and saturates at the int range: an overshooting ease or an incremental
// loop past the limits stays at INT_MAX or INT_MIN instead of overflowing.
int RoundToInt(double v) {
    if (std::isnan(v)) return 0;
    const double r = std::round(v);
    if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(r);
}

void Call(const std::function<void()>& callback) {
    if (callback) callback();
}

// Reads the start value and fixes the change of every loop.
void Startup(TweenSlot& slot) {
    std::visit(
        [&](auto& ch) {
            using C = std::decay_t<decltype(ch)>;
            if constexpr (!std::is_same_v<C, std::monostate>) {
                using Store = typename C::Store;
                if (ch.getter) ch.start = static_cast<Store>(ch.getter());
                const Store end = slot.relative ? ch.start + static_cast<Store>(ch.endValue)
                                                : static_cast<Store>(ch.endValue);
                ch.change = end - ch.start;
            }
        },
        slot.channel);
}

void ShiftStart(TweenSlot& slot, int loops) {
    if (loops <= 0) return;
    std::visit(
        [&](auto& ch) {
            using C = std::decay_t<decltype(ch)>;
            if constexpr (!std::is_same_v<C, std::monostate>)
                ch.start = ch.start + ch.change * static_cast<float>(loops);
        },
        slot.channel);
}

float EaseAt(const TweenSlot& slot, float fraction) {
    if (!slot.useCurve) return Evaluate(slot.ease, fraction);
    const float from = slot.curve.StartTime();
    return slot.curve.Evaluate(from + fraction * (slot.curve.EndTime() - from));
}

// Writes the value of loop `loopIndex` at `fraction` of it through the setter.
void ApplyAt(TweenSlot& slot, int loopIndex, float fraction) {
    if (slot.loopType == LoopType::Yoyo && loopIndex % 2 == 1) fraction = 1 - fraction;
    const float eased = EaseAt(slot, fraction);
    std::visit(
        [&](auto& ch) {
            using C = std::decay_t<decltype(ch)>;
            if constexpr (!std::is_same_v<C, std::monostate>) {
                if (!ch.setter) return;
                if constexpr (std::is_same_v<C, detail::Channel<int>>) {
                    ch.setter(RoundToInt(ch.start + ch.change * static_cast<double>(eased)));
                } else {
                    const auto value = ch.start + ch.change * eased;
                    ch.setter(slot.snapping ? Snap(value) : value);
                }
            }
        },
        slot.channel);
}

// Writes the end value of the last loop (of the current one when the tween loops forever).
void ApplyEnd(TweenSlot& slot) {
    const int last = slot.loops < 0 ? slot.completedLoops : slot.loops - 1;
    if (slot.loopType == LoopType::Incremental) {
        ShiftStart(slot, last - slot.completedLoops);
        slot.completedLoops = last;
    }
    ApplyAt(slot, last, 1);
}

}  // namespace

class TweenManager::Scope {
public:
    explicit Scope(TweenManager& m) : m_(m) { ++m_.depth_; }
    ~Scope() {
        if (--m_.depth_ == 0) m_.Recycle();
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    TweenManager& m_;
};

TweenManager::TweenManager() : home_(std::make_shared<detail::TweenHome>()) {
    home_->manager = this;
}

TweenManager::~TweenManager() {
    // Handles kept elsewhere read inactive from here on, also inside the captures destroyed below.
    home_->manager = nullptr;
}

Tween TweenManager::Create(detail::TweenChannel channel, float duration) {
    uint32_t index;
    if (!freeList_.empty()) {
        index = freeList_.back();
        freeList_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
        // Keep the bookkeeping lists able to hold every slot, so ending tweens never allocates.
        freeList_.reserve(slots_.size());
        toRecycle_.reserve(slots_.size());
    }
    TweenSlot& slot = slots_[index];
    slot.state = SlotState::Live;
    slot.serial = nextSerial_++;
    slot.channel = std::move(channel);
    slot.duration = std::isfinite(duration) ? std::max(duration, 0.f) : 0.f;
    ++activeCount_;
    return Tween(home_, index, slot.generation);
}

Tween TweenManager::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    Tween t = Create(std::monostate{}, delay);
    TweenSlot& slot = slots_[t.index_];
    slot.onComplete = std::move(callback);
    slot.ignoreTimeScale = ignoreTimeScale;
    slot.ease = Ease::Linear;
    return t;
}

TweenSlot* TweenManager::Find(uint32_t index, uint32_t generation) {
    if (index >= slots_.size()) return nullptr;
    TweenSlot& slot = slots_[index];
    if (slot.generation != generation) return nullptr;
    if (slot.state != SlotState::Live && slot.state != SlotState::Completing) return nullptr;
    return &slot;
}

void TweenManager::Kill(const Ref<Object>& target, bool complete) {
    const Object* object = target.Get();
    if (!object) return;
    Scope scope(*this);
    // Tweens created by the completions below are not part of this kill.
    const uint64_t before = nextSerial_;
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        const TweenSlot& slot = slots_[i];
        if (slot.state == SlotState::Live && slot.serial < before && slot.hasTarget &&
            slot.target.Get() == object)
            KillSlot(i, complete);
    }
}

void TweenManager::KillAll(bool complete) {
    Scope scope(*this);
    const uint64_t before = nextSerial_;
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].state == SlotState::Live && slots_[i].serial < before) KillSlot(i, complete);
    }
}

void TweenManager::KillSlot(uint32_t index, bool complete) {
    Scope scope(*this);
    TweenSlot& slot = slots_[index];
    if (slot.state != SlotState::Live) return;
    const uint32_t generation = slot.generation;
    // A tween whose target is gone has nothing left to write to: it just dies.
    if (complete && (!slot.hasTarget || slot.target)) {
        slot.state = SlotState::Completing;
        if (!slot.started) {
            slot.started = true;
            Startup(slot);
        }
        ApplyEnd(slot);
        Call(slot.onUpdate);
        Call(slot.onComplete);
    }
    if (slot.generation == generation) MarkDead(slot, index);
}

void TweenManager::MarkDead(TweenSlot& slot, uint32_t index) {
    slot.state = SlotState::Dead;
    if (++slot.generation == 0) slot.generation = 1;
    --activeCount_;
    toRecycle_.push_back(index);
    Call(slot.onKill);
}

void TweenManager::Recycle() {
    // Held while the captures are destroyed: a destructor that kills a tween queues it here as well.
    ++depth_;
    for (size_t i = 0; i < toRecycle_.size(); ++i) {
        TweenSlot& slot = slots_[toRecycle_[i]];
        const uint32_t generation = slot.generation;
        slot = TweenSlot{};
        slot.generation = generation;
        freeList_.push_back(toRecycle_[i]);
    }
    toRecycle_.clear();
    --depth_;
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    if (updating_) return;
    Scope scope(*this);
    updating_ = true;
    const float scaled = deltaTime > 0 ? deltaTime : 0;
    const float unscaled = unscaledDeltaTime > 0 ? unscaledDeltaTime : 0;
    const uint64_t before = nextSerial_;
    // By index: callbacks may append slots, which this pass then skips by their serial.
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        TweenSlot& slot = slots_[i];
        if (slot.state != SlotState::Live || slot.serial >= before) continue;
        if (slot.hasTarget && !slot.target) {
            MarkDead(slot, i);
            continue;
        }
        if (slot.paused) continue;
        Advance(i, slot.ignoreTimeScale ? unscaled : scaled);
    }
    updating_ = false;
}

void TweenManager::Advance(uint32_t index, float dt) {
    TweenSlot& slot = slots_[index];
    const uint32_t generation = slot.generation;
    // Any callback below may kill this tween; its slot stays in place until the pass is over.
    auto alive = [&] { return slot.generation == generation && slot.state == SlotState::Live; };

    if (!slot.started) {
        slot.delayElapsed += dt;
        if (slot.delayElapsed + detail::TIME_EPSILON < slot.delay) return;
        slot.position = std::max(0.0, slot.delayElapsed - slot.delay);
        slot.started = true;
        Startup(slot);
        if (!alive()) return;
    } else {
        slot.position += dt;
    }

    while (slot.duration <= 0 || slot.position + detail::TIME_EPSILON >= slot.duration) {
        if (slot.loops >= 0 && slot.completedLoops + 1 >= slot.loops) {
            Finish(index);
            return;
        }
        ApplyAt(slot, slot.completedLoops, 1);
        if (!alive()) return;
        ++slot.completedLoops;
        if (slot.loopType == LoopType::Incremental) ShiftStart(slot, 1);
        slot.position = std::max(0.0, slot.position - slot.duration);
        Call(slot.onStepComplete);
        if (!alive()) return;
        // Without a duration, a tween that loops forever plays one loop per frame.
        if (slot.duration <= 0 && slot.loops < 0) return;
    }
    ApplyAt(slot, slot.completedLoops, static_cast<float>(slot.position / slot.duration));
    if (!alive()) return;
    Call(slot.onUpdate);
}

void TweenManager::Finish(uint32_t index) {
    TweenSlot& slot = slots_[index];
    const uint32_t generation = slot.generation;
    auto alive = [&] { return slot.generation == generation && slot.state == SlotState::Live; };
    ApplyEnd(slot);
    if (!alive()) return;
    Call(slot.onUpdate);
    if (!alive()) return;
    slot.state = SlotState::Completing;
    slot.position = slot.duration;
    ++slot.completedLoops;
    Call(slot.onStepComplete);
    Call(slot.onComplete);
    MarkDead(slot, index);
}

}  // namespace engine
