#pragma once
// A fresh engine per test with a 720 x 1280 canvas, a UI system on a null device, and helpers for UI objects.

#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/render/NullRenderDevice.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UISystem.hpp"
#include "tests/support/EngineFixture.hpp"

namespace uitest {

using namespace engine;

class UITest : public enginetest::EngineTest {
protected:
    UITest() : device(Vec2{720, 1280}), ui(engine) {
        ui.SetScreenSize({720, 1280});
        auto& root = GameObject::Create("Canvas");
        canvas = &root.AddComponent<Canvas>();
    }

    /// A UI object under `parent` (the canvas by default) with the given rectangle: anchors on one point at
    /// the parent's centre, so `position` is the centre's offset from the parent's centre in canvas units.
    GameObject& Ui(std::string name, Vec2 position, Vec2 size, GameObject* parent = nullptr) {
        auto& go =
            GameObject::Create(std::move(name), &(parent ? *parent : canvas->gameObject()).transform());
        auto& rect = go.AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return go;
    }

    /// Queues a pointer event and runs the frame that delivers it.
    void Pointer(PointerPhase phase, Vec2 screen, int pointerId = 0) {
        engine.GetInput().Queue(PointerEvent{phase, screen, pointerId});
        Tick();
    }
    void Tap(Vec2 screen) {
        Pointer(PointerPhase::Down, screen);
        Pointer(PointerPhase::Up, screen);
    }

    /// Lays out and draws one UI frame on the null device.
    void Draw() {
        device.BeginFrame(Color::Black());
        ui.Draw(device);
    }

    NullRenderDevice device;
    UISystem ui;
    Canvas* canvas = nullptr;
};

/// Records every pointer event that reaches the play field (a handler below the UI that takes everything).
class PlayField {
public:
    explicit PlayField(Engine& engine) {
        engine.GetInput().AddPointerHandler(0, [this](const PointerEvent& e) {
            seen.push_back(e.phase);
            return true;
        });
    }
    std::vector<PointerPhase> seen;
};

}  // namespace uitest
