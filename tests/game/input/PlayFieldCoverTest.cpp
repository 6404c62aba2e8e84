// The play field behind a full-screen ad: no key, tap, drag, wheel turn or pan reaches it, whichever format
// is on screen, and a gesture begun before the ad ends with the hero back in its room.

#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "game/input/InputManager.hpp"
#include "game/services/GameAds.hpp"
#include "game/services/GameTelemetry.hpp"
#include "sdk/ads/AdTypes.hpp"
#include "tests/game/gameplay/PlayFlowFixture.hpp"
#include "tests/game/services/ServicesFixture.hpp"

namespace playtest {
namespace {

using game::CellIndex;
using sdk::AdFormat;
using Status = game::HeroMain::Status;

// The hero (power 5) in (0, 0); (1, 0) holds +3 and (0, 1) +4, both opened by the fresh start; the enemy in
// (1, 1) keeps the level from being won.
game::LevelGameTemplate Field() {
    return Layout({{R({H(5)}, true), R({Plus(3)})}, {R({Plus(4)}), R({E(50)})}});
}

/// The service doubles are made before the play scene's engine and outlive it.
class PlayFieldCoverTest : public servicestest::ServiceDoubles, public PlayFlowTest {
protected:
    void SetUp() override {
        services.showAppOpenAdOnStart = false;
        services.Attach(engine);
        // Pacing would hold back an interstitial in the first half minute.
        game::GameTelemetry::SetTimeInterCapping(0);
        game::GameTelemetry::SetTimeInterCapping2Reward(0);
        gameAds = &engine::GameObject::Create("GameAds").AddComponent<game::GameAds>(services);
        Tick();
        ads.CompleteInit(true, "ZZ");
        Play(Field());
        Tick(static_cast<int>(1.0f / STEP));  // the camera has framed the hero's room
    }

    /// Puts a full-screen ad of `format` on screen.
    void Cover(AdFormat format) {
        ads.SetReady(format, true);
        switch (format) {
            case AdFormat::Interstitial:
                ASSERT_TRUE(gameAds->ShowInterstitial("InGame"));
                break;
            case AdFormat::Rewarded:
                gameAds->ShowRewarded(nullptr);
                break;
            default:
                ASSERT_TRUE(gameAds->ShowAppOpenAd());
                break;
        }
        ASSERT_TRUE(gameAds->IsFullScreenAdShowing());
    }
    void Uncover(AdFormat format) {
        ads.Hidden(format);
        Tick();  // the app-open ad's completion goes through the main-thread queue
        ASSERT_FALSE(gameAds->IsFullScreenAdShowing());
    }

    engine::Vec2 Screen(engine::Vec2 world) {
        const engine::Vec3 at = engine::Camera::Main()->WorldToScreenPoint({world.x, world.y, 0});
        return {at.x, at.y};
    }
    void Pointer(engine::PointerPhase phase, engine::Vec2 world) {
        engine.GetInput().Queue(engine::PointerEvent{phase, Screen(world), 0});
        Tick();
    }
    void Key(const char* key) {
        engine.GetInput().Queue(engine::KeyEvent{key, true});
        Tick();
        engine.GetInput().Queue(engine::KeyEvent{key, false});
    }

    game::GameAds* gameAds = nullptr;
};

TEST_F(PlayFieldCoverTest, NoKeyOrTapReachesTheHeroBehindAnyFullScreenAd) {
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen}) {
        SCOPED_TRACE(static_cast<int>(format));
        Cover(format);
        Key("Right");
        Key("Down");
        Pointer(engine::PointerPhase::Down, Centre(1, 0));
        Pointer(engine::PointerPhase::Up, Centre(1, 0));
        EXPECT_EQ(HeroStatus(), Status::IDLE);
        EXPECT_EQ(HeroRoom(), (CellIndex{0, 0}));
        Uncover(format);
    }
    Key("Right");  // the ad has gone: keys work again
    ASSERT_TRUE(TickUntilIdle());
    EXPECT_EQ(HeroRoom(), (CellIndex{1, 0}));
    EXPECT_EQ(Hero()->Power(), 8);
}

TEST_F(PlayFieldCoverTest, AHeroLiftedWhenTheAdOpensIsDroppedBackIntoItsOwnRoom) {
    Pointer(engine::PointerPhase::Down, HeroBody());
    Pointer(engine::PointerPhase::Move, HeroBody() + engine::Vec2{1, 0});
    ASSERT_EQ(HeroStatus(), Status::SELECT);
    Cover(AdFormat::Rewarded);
    Pointer(engine::PointerPhase::Move, Centre(1, 0));
    Pointer(engine::PointerPhase::Up, Centre(1, 0));
    Uncover(AdFormat::Rewarded);
    ASSERT_TRUE(TickUntilIdle());
    EXPECT_EQ(HeroRoom(), (CellIndex{0, 0}));
    EXPECT_EQ(Hero()->Power(), 5);
    EXPECT_TRUE(engine::NearlyEqual(Hero()->transform().Position(), RoomAt(0, 0).GlobalHeroPositon(), 1e-3f));
}

TEST_F(PlayFieldCoverTest, InZoomModeNoWheelPanOrEscapeGetsPastTheAd) {
    game::InputManager& manager = *game::InputManager::Instance();
    manager.SetZoom(true);
    const engine::Camera& camera = *engine::Camera::Main();
    const float size = camera.orthographicSize;
    const engine::Vec3 eye = camera.transform().Position();
    Cover(AdFormat::Interstitial);
    engine.GetInput().Queue(engine::WheelEvent{2, {360, 640}});
    engine.GetInput().Queue(engine::PointerEvent{engine::PointerPhase::Down, {300, 600}, 0});
    Tick();
    engine.GetInput().Queue(engine::PointerEvent{engine::PointerPhase::Move, {420, 700}, 0});
    Tick();
    engine.GetInput().Queue(engine::PointerEvent{engine::PointerPhase::Up, {420, 700}, 0});
    Key("Escape");
    EXPECT_FLOAT_EQ(camera.orthographicSize, size);
    EXPECT_TRUE(engine::NearlyEqual(camera.transform().Position(), eye));
    EXPECT_TRUE(manager.Zoom);

    Uncover(AdFormat::Interstitial);
    Key("Escape");
    EXPECT_FALSE(manager.Zoom);
}

}  // namespace
}  // namespace playtest
