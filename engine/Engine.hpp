#pragma once
// Engine: owns the frame loop and every engine service; `Engine::Tick(dt)` runs one frame.

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/object/ComponentList.hpp"
#include "engine/object/Ref.hpp"
#include "engine/time/Time.hpp"

namespace engine {

class Component;
class GameObject;
class Object;
class Scheduler;
class SceneManager;
class TweenManager;
class Resources;
class Input;
class Platform;
struct PlatformConfig;

/// Where a frame hook runs within Engine::Tick.
enum class FramePhase { PreUpdate, PostLateUpdate, Render };

struct EngineConfig {
    std::filesystem::path assetsDir;  // empty: "assets" beside the binary, then in the working folder
    std::filesystem::path dataDir;    // empty: the XDG data folder
    std::string fakeNow;              // "YYYY-MM-DDTHH:MM:SS": the wall clock starts there
    bool simulatedTime = true;        // the wall clock follows the ticks, not the system clock
    bool persistentSettings = true;   // false: key-value settings live in memory only (tests)
};

class Engine {
public:
    explicit Engine(const EngineConfig& config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine of this run. There is exactly one while game code runs.
    static Engine& Current();
    static bool HasCurrent();

    /// One frame: starts, updates, coroutines, tweens, late updates, hooks, deferred destroys, scene loads.
    void Tick(float dt);

    TimeState& GetTime() { return time_; }
    Scheduler& Coroutines() { return *scheduler_; }
    SceneManager& Scenes() { return *scenes_; }
    TweenManager& Tweens() { return *tweens_; }
    Resources& Assets() { return *resources_; }
    Input& GetInput() { return *input_; }
    Platform& GetPlatform() { return *platform_; }

    int AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(int id);

    /// App notifications, delivered to every active and enabled component.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    bool MultiTouchEnabled() const { return multiTouch_; }
    void SetMultiTouchEnabled(bool on) { multiTouch_ = on; }

    // Object bookkeeping, used by the object model.
    int NextInstanceId() { return ++lastInstanceId_; }
    /// The id the newest object or component got: it changes exactly when something new was made.
    int LastInstanceId() const { return lastInstanceId_; }
    void RequestDestroy(Object& target);
    void ProcessDestroys();
    void RegisterEnabled(Component& c);
    void UnregisterEnabled(Component& c);
    void AddPendingStart(Component& c);
    void RemovePendingStart(Component& c);
    /// While a construction scope is open, new objects wait with Awake until it closes (authored values
    /// first).
    void BeginConstruction();
    void EndConstruction();
    bool Constructing() const { return constructionDepth_ > 0; }
    void NoteConstructed(GameObject& go);

private:
    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };
    void RunHooks(FramePhase phase);

    TimeState time_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<SceneManager> scenes_;
    ComponentList enabled_{ComponentList::Role::Enabled};
    ComponentList pendingStart_{ComponentList::Role::PendingStart};
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<Ref<GameObject>> constructed_;
    std::vector<Hook> hooks_;
    int constructionDepth_ = 0;
    int lastInstanceId_ = 0;
    int nextHookId_ = 1;
    /// A scene's set-up (the level built, the first frames' pictures and texts made) settles within its first
    /// two seconds; then the pages its temporaries freed go back to the system once.
    static constexpr int TIDY_FRAMES_AFTER_LOAD = 120;
    int tidyFrame_ = -1;
    int targetFrameRate_ = 60;
    bool multiTouch_ = false;
    bool quitRequested_ = false;
    Engine* previous_ = nullptr;
};

/// Opens a construction scope for its lifetime.
class ConstructionScope {
public:
    ConstructionScope() { Engine::Current().BeginConstruction(); }
    ~ConstructionScope() { Engine::Current().EndConstruction(); }
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
};

}  // namespace engine
