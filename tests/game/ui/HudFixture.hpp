#pragma once
// The play scene with its shipped HUD: the play flow's fixture (a level written in code, the real camera,
// input and play flow), the ad manager on the scriptable SDK double, and the frame of
// assets/Frames/GameFrame.json under a canvas, made before the scene's camera as the scene makes it.

#include <gtest/gtest.h>

#include <string>

#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIComponents.hpp"
#include "game/services/GameAds.hpp"
#include "game/services/GameTelemetry.hpp"
#include "game/ui/GameFrame.hpp"
#include "game/ui/GameFrameIcon.hpp"
#include "game/ui/UIReaders.hpp"
#include "tests/game/gameplay/PlayFlowFixture.hpp"
#include "tests/game/services/ServicesFixture.hpp"

namespace playtest {

/// The service doubles are made before the play scene's engine and outlive it.
class HudTest : public servicestest::ServiceDoubles, public PlayFlowTest {
protected:
    HudTest() {
        engine::RegisterUIComponents(engine.Assets());
        game::RegisterUIReaders(engine.Assets());
        services.showAppOpenAdOnStart = false;
        services.Attach(engine);
        game::GameTelemetry::SetTimeInterCapping(0);
        game::GameTelemetry::SetTimeInterCapping2Reward(0);
        gameAds = &engine::GameObject::Create("GameAds").AddComponent<game::GameAds>(services);
        Tick();
        ads.CompleteInit(true, "ZZ");
    }

    /// The shipped HUD, shown (as the scene's frame manager shows its first frame).
    game::GameFrame& MakeHud() {
        engine::GameObject& root = engine::GameObject::Create("FrameCanvas");
        canvas = &root.AddComponent<engine::Canvas>();
        const engine::Template* tpl = engine.Assets().LoadTemplate("Frames/GameFrame");
        EXPECT_NE(tpl, nullptr);
        hud = tpl->Instantiate(&root.transform()).GetComponent<game::GameFrame>();
        EXPECT_NE(hud, nullptr);
        hud->Show();
        return *hud;
    }
    /// The HUD, then the level, played until the hero is idle after the opening view.
    void PlayWithHud(game::LevelGameTemplate tpl) {
        MakeHud();
        Play(std::move(tpl));
    }

    /// Whether a button or object of the HUD is drawn in the screen's rectangle.
    bool OnScreen(engine::GameObject& go) {
        if (!go.ActiveInHierarchy()) return false;
        const engine::Rect r = go.GetComponent<engine::RectTransform>()->ScreenRect();
        const engine::Vec2 screen = canvas->ScreenSize();
        return r.x < screen.x && r.y < screen.y && r.x + r.w > 0 && r.y + r.h > 0;
    }
    bool OnScreen(const engine::Ref<engine::Button>& button) {
        return button && OnScreen(button->gameObject());
    }
    /// Every side icon is where `show` puts it, and none is sliding.
    bool IconsAt(bool show) {
        for (const auto& icon : hud->lstGFIcon) {
            const engine::Vec2 at = icon->Target()->AnchoredPosition();
            if (icon->GetTween().IsActive() ||
                !(engine::NearlyEqual(at, show ? icon->anchoShow : icon->anchoHide)))
                return false;
        }
        return !hud->lstGFIcon.empty();
    }
    const std::string& Title() { return hud->txt_UI->text; }
    const std::string& Condition() { return hud->txt_Codition->text; }

    game::GameAds* gameAds = nullptr;
    engine::Canvas* canvas = nullptr;
    game::GameFrame* hud = nullptr;
};

}  // namespace playtest
