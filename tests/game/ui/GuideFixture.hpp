#pragma once
// The play scene with its shipped HUD and its real screens (PlayScreens): the tutorials and the intro from
// their shipped templates, over the shipped levels 0, 1 and 2.

#include <gtest/gtest.h>

#include <string>

#include "engine/object/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/input/CreativeManager.hpp"
#include "game/ui/NamedChild.hpp"
#include "game/ui/PlayScreens.hpp"
#include "game/ui/tutorial/PointHand.hpp"
#include "game/ui/tutorial/Tutorial.hpp"
#include "game/ui/tutorial/TutorialManager.hpp"
#include "tests/game/ui/HudFixture.hpp"

namespace playtest {

class GuideTest : public HudTest {
protected:
    GuideTest() {
        RemoveScreens();
        engine::GameObject::Create("PlayScreens").AddComponent<game::PlayScreens>();
        game::EventDispatcher::AddListener(this, &GuideTest::OnLoadLevel);
    }
    ~GuideTest() override { game::EventDispatcher::RemoveListener(this, &GuideTest::OnLoadLevel); }

    /// The shipped level of that index, fresh, with the HUD; ticks until the hero is first idle.
    void PlayShipped(int playerLevel) {
        MakeHud();
        BuildAt(playerLevel);
        ASSERT_TRUE(TickUntilIdle(30)) << "level " << playerLevel << " never became playable";
        Tick();
    }

    game::TutorialManager* Tutorials() { return game::TutorialManager::Find(); }
    game::Tutorial* Live() {
        game::TutorialManager* m = Tutorials();
        return m ? m->CurTutorial() : nullptr;
    }
    game::PointHand* Hand() {
        game::Tutorial* t = Live();
        return t ? t->gameObject().GetComponentInChildren<game::PointHand>(true) : nullptr;
    }
    /// The guide's label shown now, or "" when the guide is hidden.
    std::string GuideText() {
        game::Tutorial* t = Live();
        engine::GameObject* panel = t ? game::FindNamedChild(t->gameObject(), "txt_Guide") : nullptr;
        if (!panel || !panel->ActiveInHierarchy()) return "";
        const engine::Text* label = panel->GetComponentInChildren<engine::Text>(true);
        return label ? label->text : "";
    }
    engine::Vec2 ScreenOf(engine::Vec3 world) {
        const engine::Vec3 s = engine::Camera::Main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    engine::Vec3 BodyIn(int x, int y) { return RoomAt(x, y).GlobalHeroPositon() + engine::Vec3{0, 1, 0}; }

    int starts = 0;
    int ends = 0;

private:
    void OnLoadLevel(const game::EventKey::LoadLevel& e) {
        if (e.StatusLevel == game::StatusLoadLevel::START) ++starts;
        if (e.StatusLevel == game::StatusLoadLevel::END) ++ends;
    }
};

}  // namespace playtest
