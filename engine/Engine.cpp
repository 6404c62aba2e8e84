/*
 * Runs one frame of the game in a fixed order and keeps the lists that order works on: enabled
 * components, components awaiting their start, queued destroys, objects under construction and
 * frame hooks. Game code reaches the running engine through a process-wide slot, which the
 * constructor fills and the destructor hands back. Object changes are mostly recorded first and
 * carried out at a set point: destroys near the end of the tick, wake-ups when the outermost
 * construction scope closes.
 */
#include "engine/Engine.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/input/Input.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "engine/object/Scene.hpp"
#include "engine/object/SceneManager.hpp"
#include "engine/platform/FreeMemory.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/time/Scheduler.hpp"
#include "engine/tween/TweenManager.hpp"

namespace engine {

namespace {
// The engine of this run; set for the engine's lifetime only.
Engine*& CurrentSlot() {
    static Engine* current = nullptr;
    return current;
}
}  // namespace

Engine& Engine::Current() {
    Engine* e = CurrentSlot();
    if (!e) throw std::logic_error("no engine is running");
    return *e;
}

bool Engine::HasCurrent() {
    return CurrentSlot() != nullptr;
}

Engine::Engine(const EngineConfig& config) {
    // The slot is filled before the services are built, so Current() already works inside their
    // constructors. The engine found there is kept and put back on destruction, so nested engines
    // must end in reverse order.
    previous_ = CurrentSlot();
    CurrentSlot() = this;
    platform_ = std::make_unique<Platform>(config.dataDir, config.fakeNow, config.simulatedTime,
                                           config.persistentSettings);
    scheduler_ = std::make_unique<Scheduler>(time_);
    tweens_ = std::make_unique<TweenManager>();
    resources_ = std::make_unique<Resources>();
    resources_->SetRoot(Resources::FindAssetsDir(config.assetsDir));
    input_ = std::make_unique<Input>();
    scenes_ = std::make_unique<SceneManager>();
    // Each load moves the deadline: loads at frames 10 and 50 set it to 130, then 170, so memory
    // is returned once, at 170.
    scenes_->AddSceneLoaded([this](Scene&) { tidyFrame_ = time_.frameCount + TIDY_FRAMES_AFTER_LOAD; });
}

Engine::~Engine() {
    // Objects go first, while every service they may call in OnDisable and OnDestroy is still here.
    scenes_.reset();
    // Tearing down the scenes may have queued destroys; they run while the other services still
    // exist.
    ProcessDestroys();
    tweens_.reset();
    scheduler_.reset();
    input_.reset();
    resources_.reset();
    platform_.reset();
    CurrentSlot() = previous_;
}

// ---- frame ----

void Engine::Tick(float dt) {
    if (dt < 0) dt = 0;
    time_.BeginFrame(dt);
    platform_->AdvanceFrame(dt);
    input_->Dispatch();
    RunHooks(FramePhase::PreUpdate);
    pendingStart_.Drain([](Component& c) { c.RunStart(); });
    enabled_.ForEach([](Component& c) {
        // A component enabled after the drain above has not started yet, so it gets no update
        // before its start has run.
        if (c.started_) c.Update();
    });
    scheduler_->Update();
    tweens_->Update(time_.deltaTime, time_.unscaledDeltaTime);
    enabled_.ForEach([](Component& c) {
        if (c.started_) c.LateUpdate();
    });
    RunHooks(FramePhase::PostLateUpdate);
    RunHooks(FramePhase::Render);
    ProcessDestroys();
    scenes_->ProcessLoads(time_.frameCount);
    // A second pass, for destroys requested while scenes were loading.
    ProcessDestroys();
    if (tidyFrame_ >= 0 && time_.frameCount >= tidyFrame_) {
        tidyFrame_ = -1;
        ReturnFreeMemory();
    }
    time_.EndFrame();
}

int Engine::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    hooks_.push_back(Hook{nextHookId_, phase, std::move(hook)});
    return nextHookId_++;
}

void Engine::RemoveFrameHook(int id) {
    // Only emptied, not erased: a hook may call this while RunHooks is walking the vector by
    // index.
    for (auto& h : hooks_)
        if (h.id == id) h.fn = nullptr;
}

void Engine::RunHooks(FramePhase phase) {
    // The size is read again each turn, so a hook added by a running hook for the same phase still
    // runs in this pass.
    for (size_t i = 0; i < hooks_.size(); ++i)
        if (hooks_[i].phase == phase && hooks_[i].fn) {
            // Called through a copy, because the hook may remove itself or add another and so
            // reallocate the vector.
            auto fn = hooks_[i].fn;
            fn();
        }
    std::erase_if(hooks_, [](const Hook& h) { return !h.fn; });
}

void Engine::SendApplicationPause(bool paused) {
    enabled_.ForEach([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::SendApplicationFocus(bool focused) {
    enabled_.ForEach([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::SendApplicationQuit() {
    enabled_.ForEach([](Component& c) { c.OnApplicationQuit(); });
}

// ---- objects ----

void Engine::RequestDestroy(Object& target) {
    target.destroyRequested_ = true;
    destroyQueue_.emplace_back(&target);
}

void Engine::ProcessDestroys() {
    // Destroying may request more destroys (OnDestroy of a manager, say); they are done in the same pass.
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        Object* target = destroyQueue_[i].Get();
        if (!target) continue;
        if (auto* go = dynamic_cast<GameObject*>(target)) {
            go->DestroyNow();
        } else if (auto* c = dynamic_cast<Component*>(target)) {
            c->gameObject().RemoveComponentNow(*c);
        }
    }
    destroyQueue_.clear();
}

void Engine::RegisterEnabled(Component& c) {
    enabled_.Add(&c);
}
void Engine::UnregisterEnabled(Component& c) {
    enabled_.Remove(&c);
}
void Engine::AddPendingStart(Component& c) {
    pendingStart_.Add(&c);
}
void Engine::RemovePendingStart(Component& c) {
    pendingStart_.Remove(&c);
}

void Engine::BeginConstruction() {
    ++constructionDepth_;
}

void Engine::EndConstruction() {
    // Inner scopes only lower the depth. At the outermost close it is already 0, so Constructing()
    // is false during the wake-ups.
    if (--constructionDepth_ > 0) return;
    // Wake everything built in the scope, in creation order, now that authored values are in place.
    std::vector<Ref<GameObject>> built;
    // Swapped out first, so objects noted during a wake-up go into a fresh list instead of
    // changing the one being walked.
    built.swap(constructed_);
    for (auto& go : built)
        if (go && !go->IsDestroyRequested()) {
            // Refresh may add or remove components, so the walk uses its own list of references
            // and checks each before use.
            std::vector<Ref<Component>> components;
            for (auto& c : go->Components()) components.emplace_back(c.get());
            for (auto& c : components)
                if (c) c->Refresh();
        }
}

void Engine::NoteConstructed(GameObject& go) {
    constructed_.emplace_back(&go);
}

}  // namespace engine
