// Zoom mode: pan and pinch from the touches, the pinch's clamping and the size that keeps the view valid, the
// wheel, and the switch between hero input and zoom mode.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/input/Input.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/EventKey.hpp"
#include "game/input/CameraMain.hpp"
#include "game/input/CameraRig.hpp"
#include "game/input/InputZoom.hpp"
#include "tests/game/gameplay/PlayFlowFixture.hpp"
#include "tests/support/EngineFixture.hpp"

namespace game {
namespace {

using engine::PointerPhase;

// The value is the spread times -2, held within -1 to 1: 0.2 gives -0.4, while 1.5 would give -3
// and stops at -1. The camera size is scaled by one plus this value, so a negative value comes
// closer. A wheel notch counts -0.1 under the same limits, so -30 notches would give 3 and stop at
// 1.
TEST(PinchValueTest, ASpreadZoomsInAPinchOutAndOneFrameAtMostHalvesOrDoublesTheSize) {
    const struct {
        float a;
        float value;
    } cases[] = {{0.2f, -0.4f}, {-0.2f, 0.4f}, {0, 0}, {0.5f, -1}, {1.5f, -1}, {-0.5f, 1}, {-1.5f, 1}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(InputZoom::PinchValue(c.a), c.value) << c.a;
    EXPECT_FLOAT_EQ(InputZoom::WheelValue(1), -0.1f) << "a notch away from the user comes closer";
    EXPECT_FLOAT_EQ(InputZoom::WheelValue(-30), 1);
}

class InputZoomTest : public enginetest::EngineTest {
protected:
    InputZoomTest() {
        engine::GameObject& go = engine::GameObject::Create("Main Camera");
        go.tag = engine::Camera::MAIN_CAMERA_TAG;
        go.transform().SetPosition({0, 0, -10});
        camera = &go.AddComponent<engine::Camera>();
        // Half the view's height in world units: 10 units over 1280 pixels make 0.0078125 units
        // per pixel, the scale behind the pan distances below.
        camera->orthographicSize = 5;
        rig = &go.AddComponent<CameraRig>();
        main = &go.AddComponent<CameraMain>();
        // Switched on by hand, as no InputManager is created here; in the play flow, entering zoom
        // mode does it.
        rig->SetEnabled(true);
        zoom = &engine::GameObject::Create("Input").AddComponent<InputZoom>();
        zoom->cameraMain = engine::Ref<CameraMain>(main);
    }
    void Finger(PointerPhase phase, engine::Vec2 at, int id) {
        // Queued events wait for the next Tick, so a test can put several into one frame.
        engine.GetInput().Queue(engine::PointerEvent{phase, at, id});
    }
    engine::Vec3 Eye() const { return camera->transform().Position(); }

    engine::Camera* camera = nullptr;
    CameraRig* rig = nullptr;
    CameraMain* main = nullptr;
    InputZoom* zoom = nullptr;
};

TEST_F(InputZoomTest, OneFingerDragsTheCastleAlongWithoutAJumpWhereItLands) {
    Finger(PointerPhase::Down, {100, 100}, 1);
    Tick();
    EXPECT_EQ(zoom->FingerID_One(), 1);
    EXPECT_TRUE(engine::NearlyEqual(Eye(), {0, 0, -10})) << "a finger that lands moves nothing";
    // Screen y grows downwards and world y upwards, so a finger moving down raises the camera: 50
    // px give +0.390625.
    Finger(PointerPhase::Move, {200, 150}, 1);
    Tick();
    // 100 px right and 50 px down, at 5 / 1280 * 2 world units per pixel: the view goes the other way.
    EXPECT_TRUE(engine::NearlyEqual(Eye(), {-0.78125f, 0.390625f, -10}));
    Finger(PointerPhase::Up, {200, 150}, 1);
    Tick();
    EXPECT_EQ(zoom->FingerID_One(), -1);
}

TEST_F(InputZoomTest, AHeldRightButtonPansAsOneFingerAndReachesNoPointerHandler) {
    int delivered = 0;
    // The handler counts whatever reaches it and returns true; the count must still be 0 at the
    // end.
    engine.GetInput().AddPointerHandler(0, [&](const engine::PointerEvent&) { return ++delivered > 0; });
    const auto right = [&](PointerPhase phase, engine::Vec2 at) {
        // The last field marks the event as the secondary button's; the pointer id stays 0.
        engine.GetInput().Queue(engine::PointerEvent{phase, at, 0, true});
    };
    right(PointerPhase::Down, {100, 100});
    Tick();
    EXPECT_TRUE(engine.GetInput().GetSecondaryButton());
    EXPECT_TRUE(engine::NearlyEqual(Eye(), {0, 0, -10}));
    // Two steps of (50, 25) px in one frame must add up to the same pan as a single step of (100,
    // 50). Using just one of them would give half of it.
    right(PointerPhase::Move, {150, 125});
    right(PointerPhase::Move, {200, 150});
    Tick();
    EXPECT_TRUE(engine::NearlyEqual(Eye(), {-0.78125f, 0.390625f, -10})) << "both moves of the frame count";
    // The release lies another 100 px to the right of the last move, which adds a further -0.78125
    // in x and nothing in y.
    right(PointerPhase::Up, {300, 150});
    Tick();
    EXPECT_FALSE(engine.GetInput().GetSecondaryButton());
    EXPECT_TRUE(engine::NearlyEqual(Eye(), {-1.5625f, 0.390625f, -10})) << "the release point still counts";
    right(PointerPhase::Move, {400, 150});  // a stray move after the release
    Tick();
    EXPECT_TRUE(engine::NearlyEqual(Eye(), {-1.5625f, 0.390625f, -10}));
    EXPECT_EQ(engine.GetInput().TouchCount(), 0);
    EXPECT_EQ(delivered, 0) << "a right button never taps, drags the hero or presses a button";
}

TEST_F(InputZoomTest, TwoFingersPinchBySpreadOverTheScreenDiagonal) {
    // Both fingers land in the same frame, 100 px apart; that distance is the base for the next
    // frame's spread.
    Finger(PointerPhase::Down, {300, 600}, 1);
    Finger(PointerPhase::Down, {400, 600}, 2);
    Tick();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5) << "the second finger starts where it lands";
    Finger(PointerPhase::Move, {500, 600}, 2);
    Tick();
    // The spread grows from 100 to 200 px. Divided by the diagonal of the 720 x 1280 screen, about
    // 1468.6 px, that is 0.068, so the pinch value is -0.136 and the size drops from 5 to about
    // 4.32.
    const float diagonal = std::sqrt(720.0f * 720.0f + 1280.0f * 1280.0f);
    EXPECT_NEAR(camera->orthographicSize, 5 * (1 - 2 * 100 / diagonal), 1e-4f);
}

TEST_F(InputZoomTest, TheStrongestPinchKeepsTheViewValid) {
    main->Zoom(InputZoom::PinchValue(3));  // -1: the size would become 0
    EXPECT_FLOAT_EQ(camera->orthographicSize, CameraRig::MIN_SIZE);
    // Doubling starts from the minimum just reached, which also shows that a size held at the
    // limit can still grow again.
    main->Zoom(InputZoom::PinchValue(-3));  // 1: doubles
    EXPECT_FLOAT_EQ(camera->orthographicSize, 2 * CameraRig::MIN_SIZE);
    // Comparisons with NaN are false, so a plain range check can let it through. The size stands
    // at twice the minimum here, so ending at the minimum shows a reset, not a value left alone.
    main->Zoom(std::nanf(""));
    EXPECT_FLOAT_EQ(camera->orthographicSize, CameraRig::MIN_SIZE)
        << "a broken value never reaches the projection";
}

TEST_F(InputZoomTest, TheWheelZoomsOnlyWhileZoomModeIsOn) {
    // One notch is -0.1, so 5 becomes 5 * 0.9 = 4.5. With the component disabled, the opposite
    // notch below must not turn that into 4.95.
    engine.GetInput().Queue(engine::WheelEvent{1, {360, 640}});
    Tick();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 4.5f);
    zoom->SetEnabled(false);
    engine.GetInput().Queue(engine::WheelEvent{-1, {360, 640}});
    Tick();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 4.5f);
}

}  // namespace
}  // namespace game

namespace playtest {
namespace {

// Runs zoom mode inside a played level, with the real manager, rig and hero, and records each zoom
// announcement in order.
class ZoomModeTest : public PlayFlowTest {
protected:
    void SetUp() override {
        Play(Layout({{R({H(5)}, true), R({E(3)})}, {R(), R()}}));
        // Added after Play, so the list starts empty whatever the level start announces.
        game::EventDispatcher::AddListener(&announced, &Announced::On);
    }
    // The listener is a member of the fixture, so it has to leave the dispatcher before the
    // fixture is destroyed.
    void TearDown() override { game::EventDispatcher::RemoveListener(&announced, &Announced::On); }
    game::InputManager& Manager() { return *game::InputManager::Instance(); }
    game::CameraRig& Rig() { return *game::CameraMain::Instance()->CameraRig(); }
    void Key(const char* key) {
        engine.GetInput().Queue(engine::KeyEvent{key, true});
        Tick();
    }

    /// Every EventZoom, as the play screen hears them.
    struct Announced {
        // Kept as a list instead of the last value, so that a repeated announcement shows up as an
        // extra entry.
        std::vector<bool> zoom;
        void On(const game::EventKey::EventZoom& e) { zoom.push_back(e.Zoom); }
    } announced;
};

TEST_F(ZoomModeTest, SetZoomIsTheOneWayInAndOutAndEveryChangeIsAnnounced) {
    Manager().SetZoom(true);
    // Asking for the mode already in force must announce nothing, hence a single entry.
    Manager().SetZoom(true);
    EXPECT_EQ(announced.zoom, (std::vector<bool>{true}));
    Key("Escape");  // the same path as the play screen's back button
    EXPECT_FALSE(Manager().Zoom);
    EXPECT_TRUE(Input().Enabled());
    EXPECT_EQ(announced.zoom, (std::vector<bool>{true, false}));

    // The status serves as a marker: if leaving zoom mode ran its full course while the mode is
    // already off, the hero could be put back to idle in the middle of a walk.
    Hero()->SetStatus(game::HeroMain::Status::ACTION);  // walking
    Key("Escape");
    Manager().SetZoom(false);  // a back button pressed outside zoom mode
    EXPECT_EQ(announced.zoom, (std::vector<bool>{true, false}));
    EXPECT_EQ(HeroStatus(), game::HeroMain::Status::ACTION) << "the walk is left alone";
}

TEST_F(ZoomModeTest, ZoomModeHandsTheViewToTheRigWithinTheLevelAndBackReframesTheHero) {
    // About a second of frames lets the camera settle on the hero's room, so the position stored
    // next is a resting one to compare with at the end.
    Tick(static_cast<int>(1.0f / STEP));
    const engine::Vec3 framed = engine::Camera::Main()->transform().Position();
    Manager().SetZoom(true);
    EXPECT_TRUE(Rig().Enabled());
    EXPECT_TRUE(Rig().bound.enabled);
    EXPECT_TRUE(engine.MultiTouchEnabled());
    // A pan large enough to test the limit: the camera's centre has to stay short of the level's
    // right edge.
    game::CameraMain::Instance()->AddMoveCamera({-50, 0});
    EXPECT_LT(engine::Camera::Main()->transform().Position().x, Rig().bound.right);

    Manager().SetZoom(false);
    EXPECT_FALSE(Rig().Enabled());
    EXPECT_FALSE(engine.MultiTouchEnabled());
    EXPECT_EQ(HeroStatus(), game::HeroMain::Status::IDLE);
    // The camera needs time to travel back, so the comparison waits two seconds and allows a small
    // remainder.
    Tick(static_cast<int>(2.0f / STEP));
    EXPECT_TRUE(engine::NearlyEqual(engine::Camera::Main()->transform().Position(), framed, 1e-3f));
}

TEST_F(ZoomModeTest, EveryLevelStartsInHeroMode) {
    Manager().SetZoom(true);
    // The replay happens while zoom mode is on, so the level start itself has to switch it off,
    // and through the announcing path. The second replay finds it off already and must leave the
    // list at two entries.
    Flow().Replay();
    EXPECT_FALSE(Manager().Zoom);
    EXPECT_TRUE(Input().Enabled());
    EXPECT_FALSE(engine.MultiTouchEnabled());
    EXPECT_EQ(announced.zoom, (std::vector<bool>{true, false})) << "so the play screen leaves zoom mode too";
    Flow().Replay();
    EXPECT_EQ(announced.zoom.size(), 2u) << "a start in hero mode announces nothing";
}

}  // namespace
}  // namespace playtest
