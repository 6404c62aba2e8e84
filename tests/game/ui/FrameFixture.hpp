#pragma once
// Frames built in code for the frame-stack tests: an inactive root with the frame, a "Panel" and, when asked
// for, show and hide animations made of scale effects on the panel (authored shortest first, as a designer
// might, so that the sort when the animation wakes is exercised).

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/AuthoredValues.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/ui/FrameBase.hpp"
#include "game/ui/FrameManager.hpp"
#include "game/ui/FrameRegistry.hpp"
#include "game/ui/UIAnimation.hpp"
#include "game/ui/UIScale.hpp"
#include "tests/support/GameFixture.hpp"

namespace game::frametest {

/// Counts its shows.
struct PopupFrame : FrameBase {
    int shows = 0;
    void OnShow(std::function<void()> onCompleted, bool instant) override {
        ++shows;
        FrameBase::OnShow(std::move(onCompleted), instant);
    }
};
struct SpecialPopup : PopupFrame {};
struct PlainFrame : FrameBase {};
struct MainFrame : FrameBase {};

/// One scale effect, on the panel unless it names another target.
struct Effect {
    float delay;
    float duration;
    float from;
    float to;
    const char* target = "Panel";
};
using Effects = std::optional<std::vector<Effect>>;

class FrameTest : public gametest::GameTest {
protected:
    FrameTest() : registry(std::make_shared<FrameRegistry>()) {
        registry->Register<PopupFrame>(engine.Assets());
        registry->Register<SpecialPopup, PopupFrame>(engine.Assets());
        registry->Register<PlainFrame>(engine.Assets());
        registry->Register<MainFrame>(engine.Assets());
    }

    template <class F>
    const engine::Template& FrameTemplate(const std::string& type, Effects show = std::nullopt,
                                          Effects hide = std::nullopt) {
        const std::string name = "Frames/Test" + type + std::to_string(++templates);
        engine.Assets().RegisterTemplate(
            name,
            [show, hide](engine::GameObject& go, const engine::AuthoredValues&) {
                go.SetActive(false);
                auto& frame = go.AddComponent<F>();
                engine::GameObject::Create("Panel", &go.transform()).AddComponent<engine::RectTransform>();
                frame.showAnimation = Animation(go, "ShowAnimation", show);
                frame.hideAnimation = Animation(go, "HideAnimation", hide);
            },
            engine::AuthoredValues::Parse(R"({"components": [{"type": ")" + type + R"("}]})"));
        return *engine.Assets().LoadTemplate(name);
    }

    /// A manager as its template would build it: the authored values are in place when it wakes.
    FrameManager& MakeManager(const engine::Template* first, std::vector<const engine::Template*> frames) {
        engine::ConstructionScope scope;
        auto& manager = engine::GameObject::Create("FrameManager").AddComponent<FrameManager>();
        manager.frameRegistry = registry;
        manager.firstFrame = first;
        for (const engine::Template* t : frames) manager.lstFrameCollectes.emplace_back(t);
        return manager;
    }

    static engine::Transform& Panel(FrameBase& frame) { return *frame.transform().Find("Panel"); }
    static float PanelScale(FrameBase& frame) { return Panel(frame).LocalScale().x; }
    void Seconds(float s) { Tick(static_cast<int>(std::lround(s / gametest::STEP))); }

    std::shared_ptr<FrameRegistry> registry;

private:
    static engine::Ref<UIAnimation> Animation(engine::GameObject& root, const char* name,
                                              const Effects& effects) {
        if (!effects) return nullptr;
        auto& go = engine::GameObject::Create(name, &root.transform());
        auto& animation = go.AddComponent<UIAnimation>();
        for (const Effect& e : *effects) {
            auto& scale = go.AddComponent<UIScale>();
            scale.targetName = e.target;
            scale.delay = e.delay;
            scale.duration = e.duration;
            scale.from = {e.from, e.from, 1};
            scale.to = {e.to, e.to, 1};
        }
        return engine::Ref<UIAnimation>(&animation);
    }

    int templates = 0;
};

}  // namespace game::frametest
