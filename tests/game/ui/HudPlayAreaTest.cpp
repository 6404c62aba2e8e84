// The castle between the HUD's bars: at 720x1280 and in a landscape window the camera draws only between the
// bars, and the hero's room is in that band after the opening view and after every move (the bottom row's
// lift included).

#include <gtest/gtest.h>

#include <array>
#include <ostream>

#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/gameplay/RoomDirectionSupport.hpp"
#include "game/input/CameraMain.hpp"
#include "tests/game/ui/HudFixture.hpp"

namespace engine {
// A window's size in the names of failed cases.
inline void PrintTo(Vec2 v, std::ostream* os) {
    *os << v.x << "x" << v.y;
}
}  // namespace engine

namespace playtest {
namespace {

constexpr float HALF_W = game::RoomDirectionSupport::WIDTH_CELL * 0.5f;
constexpr float HALF_H = game::RoomDirectionSupport::HIGH_CELL * 0.5f;
// The bars of the shipped HUD, in canvas units.
constexpr float TOP_BAR = 200;
constexpr float BOTTOM_BAR = 260;

// The hero (power 10) in the bottom row with rooms above it: the framing's bottom-row lift applies; the weak
// enemy beside it is the next room, the strong ones keep the level going.
game::LevelGameTemplate Tower() {
    return Layout({{R({E(50)}), R({E(60)})}, {R({E(40)}), R({E(70)})}, {R({H(10)}, true), R({E(3)})}});
}

class HudPlayAreaTest : public HudTest, public ::testing::WithParamInterface<engine::Vec2> {
protected:
    engine::Camera& Camera() { return *game::CameraMain::Instance()->GameCamera(); }
    /// Ticks until the hero is idle and the camera has stopped moving.
    void Settle() {
        ASSERT_TRUE(TickUntil([this] {
            return HeroStatus() == game::HeroMain::Status::IDLE &&
                   !game::CameraMain::Instance()->FramingTween().IsActive();
        }));
    }
    /// Every corner of the room's rectangle lies in the camera's band of the screen.
    void ExpectInView(int x, int y) {
        const engine::Rect view = Camera().PixelRect();
        const engine::Vec2 c = Centre(x, y);
        const std::array<engine::Vec2, 4> corners = {engine::Vec2{c.x - HALF_W, c.y - HALF_H},
                                                     {c.x + HALF_W, c.y - HALF_H},
                                                     {c.x - HALF_W, c.y + HALF_H},
                                                     {c.x + HALF_W, c.y + HALF_H}};
        for (const engine::Vec2& corner : corners) {
            const engine::Vec3 s = Camera().WorldToScreenPoint({corner.x, corner.y, 0});
            EXPECT_GE(s.x, view.x - 0.5f) << "room (" << x << ", " << y << ")";
            EXPECT_LE(s.x, view.x + view.w + 0.5f) << "room (" << x << ", " << y << ")";
            EXPECT_GE(s.y, view.y - 0.5f) << "room (" << x << ", " << y << ")";
            EXPECT_LE(s.y, view.y + view.h + 0.5f) << "room (" << x << ", " << y << ")";
        }
    }
};

TEST_P(HudPlayAreaTest, TheHerosRoomIsFramedBetweenTheBarsAfterEveryMove) {
    const engine::Vec2 screen = GetParam();
    MakeHud();
    canvas->SetScreenSize(screen);
    Build(Tower());
    // The window is drawn at its size from the first frame on.
    Camera().SetScreenSize(screen);
    Settle();

    const float scale = canvas->ScaleFactor();
    const engine::Rect view = Camera().PixelRect();
    EXPECT_NEAR(view.y, TOP_BAR * scale, 1) << "no room is drawn under the title";
    EXPECT_NEAR(screen.y - (view.y + view.h), BOTTOM_BAR * scale, 1);
    EXPECT_FLOAT_EQ(view.w, screen.x);
    ExpectInView(0, 2);

    Tap(Centre(1, 2));
    Settle();
    ASSERT_EQ(HeroRoom(), (game::CellIndex{1, 2}));
    ExpectInView(1, 2);

    Tap(Centre(0, 2));
    Settle();
    ExpectInView(0, 2);
}

INSTANTIATE_TEST_SUITE_P(Windows, HudPlayAreaTest,
                         ::testing::Values(engine::Vec2{720, 1280}, engine::Vec2{1280, 720}),
                         [](const auto& info) {
                             return info.param.x > info.param.y ? "Landscape" : "Portrait";
                         });

TEST_F(HudTest, WithoutTheHudTheCastleHasTheWholeScreen) {
    PlayWithHud(Tower());
    engine::Camera& camera = *game::CameraMain::Instance()->GameCamera();
    EXPECT_GT(camera.PixelRect().y, 0);
    hud->Hide(nullptr, true);
    EXPECT_FLOAT_EQ(camera.PixelRect().y, 0);
    EXPECT_FLOAT_EQ(camera.PixelRect().h, camera.ScreenSize().y);
    hud->Show();
    Tick();
    EXPECT_GT(camera.PixelRect().y, 0) << "shown again, the bars are the HUD's again";
}

}  // namespace
}  // namespace playtest
