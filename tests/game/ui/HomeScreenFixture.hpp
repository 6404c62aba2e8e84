#pragma once
// The shipped game booted on the service doubles and opened at its home scene, with silent audio and a UI
// that takes clicks, for the tests of the home screen and the screens it opens.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/NullAudioBackend.hpp"
#include "engine/object/SceneManager.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/UISystem.hpp"
#include "game/GameSetup.hpp"
#include "game/GameState.hpp"
#include "game/core/SceneManagerLoad.hpp"
#include "game/core/TextTable.hpp"
#include "game/data/DataManager.hpp"
#include "game/data/PlayerData.hpp"
#include "game/ui/FrameManager.hpp"
#include "tests/game/BootFixture.hpp"

namespace hometest {

using Names = std::vector<std::string>;

class HomeScreenTest : public gametest::BootTest {
protected:
    HomeScreenTest() : audio(engine, std::make_unique<engine::NullAudioBackend>()), ui(engine) {
        ui.SetScreenSize({720, 1280});
    }

    void SetUp() override {
        ads.clock = [] { return engine::Time::RealtimeSinceStartup(); };
        ASSERT_TRUE(engine.Scenes().LoadScene(game::FIRST_SCENE));
        for (int i = 0; i < 600 && std::string(game::BootStateName()) != "Started"; ++i) Tick();
        ASSERT_STREQ(game::BootStateName(), "Started");
        ads.CompleteInit(true, "VN");
        ASSERT_TRUE(game::OpenScene("Home"));
        ASSERT_TRUE(Until([this] {
            return engine.Scenes().GetActiveScene().Name() == "Home" &&
                   !game::SceneManagerLoad::Instance()->background->ActiveSelf();
        }));
    }
    // The text table is the game's static hub: the next test starts in the default language again.
    void TearDown() override { game::TextTable::SetLanguage(game::TextTable::DEFAULT_LANGUAGE); }

    /// A tap on the topmost visible button of that name, as the player makes it.
    void Click(const std::string& name) {
        std::string error;
        ASSERT_TRUE(ui.ClickByName(name, &error)) << error;
        Tick(2);
    }
    bool Visible(const std::string& name) { return ui.FindButton(name) != nullptr; }
    game::PlayerData& Player() { return *game::DataManager::Instance()->PlayerData(); }
    template <class F>
    F& Frame() {
        F* frame = game::FrameManager::Instance()->GetFrame<F>();
        EXPECT_NE(frame, nullptr);
        return *frame;
    }

    engine::AudioSystem audio;
    engine::UISystem ui;
};

}  // namespace hometest
