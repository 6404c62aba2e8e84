#pragma once
// GameManager: the boot object of the first scene. It fixes frame rate and touch mode, creates the long-lived
// managers from its authored list (one per frame, as its children, so they survive scene changes), publishes
// LoadFinal when they all exist, and applies the authored time scale every frame.

#include <vector>

#include "engine/object/Ref.hpp"
#include "engine/object/Template.hpp"
#include "engine/time/Coroutine.hpp"
#include "game/core/Singleton.hpp"

namespace game {

/// The boot object; `State()` tells how far the boot has come.
class GameManager : public Singleton<GameManager> {
public:
    /// Boot progress.
    enum class States : int {
        None = 0,     // the boot steps have not begun
        Loaded = 1,   // the boot object is up; managers are being created
        Started = 2,  // all managers exist; LoadFinal has been published
        Quiting = 3,  // declared; nothing sets it
    };

    States State() const { return state; }

    // Authored.
    int targetFrameRate = 60;
    bool multiTouchEnabled = false;
    /// The manager templates to create at boot, in this order: a manager that reads another in its Start
    /// comes after it.
    std::vector<engine::Ref<const engine::Template>> managers;
    /// The global time scale, applied every frame; nothing else in the game sets it.
    int scale = 1;

protected:
    void OnAwake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

private:
    /// The launch step: N managers make LoadFinal come N + 2 frames after the boot object's first frame.
    engine::Routine IElaunch();

    States state = States::None;
};

/// "None", "Loaded", "Started" or "Quiting".
const char* ToString(GameManager::States state);

}  // namespace game
