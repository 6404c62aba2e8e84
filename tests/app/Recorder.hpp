#pragma once
// Recorder: a component that writes down the app notifications and pointer events a run delivers.

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"

namespace app::test {

/// What the recorder saw, one entry per event ("pause true@3": the notification and the frame count).
struct Recording {
    std::vector<std::string> events;
};

class Recorder : public engine::Component {
public:
    explicit Recorder(std::shared_ptr<Recording> recording) : recording_(std::move(recording)) {}

    /// Adds a recorder to the active scene and a pointer handler ahead of every other one.
    static void Attach(engine::Engine& engine, const std::shared_ptr<Recording>& recording) {
        engine::GameObject::Create("Recorder").AddComponent<Recorder>(recording);
        engine.GetInput().AddPointerHandler(1 << 30, [recording, &engine](const engine::PointerEvent& e) {
            static constexpr const char* PHASES[] = {"down", "move", "up"};
            recording->events.push_back(fmt::format("{} {:g} {:g}@{}", PHASES[static_cast<int>(e.phase)],
                                                    e.screen.x, e.screen.y, engine.GetTime().frameCount));
            return false;
        });
    }

protected:
    void OnApplicationPause(bool paused) override { Note(fmt::format("pause {}", paused)); }
    void OnApplicationFocus(bool focused) override { Note(fmt::format("focus {}", focused)); }
    void OnApplicationQuit() override { Note("quit"); }

private:
    void Note(const std::string& what) {
        recording_->events.push_back(
            fmt::format("{}@{}", what, engine::Engine::Current().GetTime().frameCount));
    }
    std::shared_ptr<Recording> recording_;
};

}  // namespace app::test
