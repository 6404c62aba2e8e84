/*
 * Brings a component's lifecycle in line with its object's activation and its own flag. SetEnabled
 * and activation changes both end in Refresh, which compares the wanted state with what was
 * already notified, calls Awake, OnEnable or OnDisable, and keeps the engine's lists in step.
 * Flags are set before each callback, so a callback that re-enters Refresh is not notified twice.
 */
#include "engine/object/Component.hpp"

#include "engine/Engine.hpp"
#include "engine/time/Scheduler.hpp"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Refresh();
}

void Component::Refresh() {
    Engine& engine = Engine::Current();
    // While the engine is constructing, Awake and OnEnable are held back, and a later Refresh has
    // to deliver them.
    const bool active = owner_->ActiveInHierarchy() && !engine.Constructing();
    if (!owner_->ActiveInHierarchy()) engine.Coroutines().StopAll(this);
    if (active && !awoken_) {
        awoken_ = true;
        Awake();
        if (!owner_->ActiveInHierarchy())
            return;  // Awake deactivated the object: that call already disabled us
    }
    const bool shouldEnable = owner_->ActiveInHierarchy() && enabled_ && awoken_ && !engine.Constructing();
    if (shouldEnable && !enableNotified_) {
        enableNotified_ = true;
        engine.RegisterEnabled(*this);
        if (!started_ && !startPending_) {
            startPending_ = true;
            engine.AddPendingStart(*this);
        }
        OnEnable();
    } else if (!shouldEnable && enableNotified_) {
        enableNotified_ = false;
        engine.UnregisterEnabled(*this);
        OnDisable();
    }
}

void Component::RunStart() {
    startPending_ = false;
    // A component disabled before its turn gets no Start; started_ stays false, so the next
    // enabling queues it again.
    if (started_ || !enableNotified_) return;
    started_ = true;
    Start();
}

void Component::Teardown() {
    Engine& engine = Engine::Current();
    engine.Coroutines().StopAll(this);
    if (enableNotified_) {
        enableNotified_ = false;
        engine.UnregisterEnabled(*this);
        OnDisable();
    }
    if (startPending_) {
        startPending_ = false;
        engine.RemovePendingStart(*this);
    }
    // OnDestroy goes only to a component that has had Awake.
    if (awoken_) {
        awoken_ = false;
        OnDestroy();
    }
}

CoroutineHandle Component::StartCoroutine(Routine routine) {
    if (!owner_->ActiveInHierarchy()) return {};  // an inactive object cannot run steps
    return Engine::Current().Coroutines().Start(this, std::move(routine));
}

void Component::StopCoroutine(CoroutineHandle handle) {
    Engine::Current().Coroutines().Stop(handle);
}

void Component::StopAllCoroutines() {
    Engine::Current().Coroutines().StopAll(this);
}

}  // namespace engine
