#include <gtest/gtest.h>
#include <stdlib.h>

#include <iterator>
#include <limits>
#include <memory>

#include "engine/render/Camera.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/ShapeRenderer.hpp"
#include "tests/game/gameplay/GameplayFixture.hpp"

namespace game {
namespace {

/// The shipped boss level (two two-by-two rooms) drawn offscreen; ZAVROK_SHOT_DIR keeps the picture.
class RoomLookTest : public gameplaytest::GameplayArtTest {
protected:
    // Runs once before the first fixture object exists, so the variable is set by the time the
    // constructor creates the render system.
    static void SetUpTestSuite() { ::setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    RoomLookTest() {
        engine::RenderOptions options;
        options.backend = engine::RenderOptions::Backend::Offscreen;
        options.width = 1280;
        options.height = 800;
        std::string error;
        system = engine::CreateRenderSystem(options, &error);
        // ASSERT macros can't be used in a constructor, so a failure is only recorded here and the
        // test body checks the system again before using it.
        EXPECT_TRUE(system) << error;
        auto& eye = engine::GameObject::Create("Main Camera");
        eye.tag = "MainCamera";
        eye.transform().SetPosition({0, 0, -10});
        camera = &eye.AddComponent<engine::Camera>();
        // The size is half the view's height: 16 units over 800 pixels give 50 pixels per unit.
        camera->orthographicSize = 8;
    }

    /// Draws a frame and reads it back before it is presented.
    engine::Image Frame() {
        engine::Image image;
        // The callback writes into the local image by reference, so the overlay has to be removed
        // before this function returns.
        const int id =
            system->AddOverlay([&](engine::RenderDevice& device) { device.ReadPixels(image); }, 1000);
        Tick();
        system->RemoveOverlay(id);
        if (const char* dir = std::getenv("ZAVROK_SHOT_DIR")) {
            engine::WritePng(image, std::filesystem::path(dir) / "castle.png");
        }
        return image;
    }
    engine::Color8 PixelAt(const engine::Image& image, engine::Vec3 world) const {
        // The casts cut off the fraction, which picks the pixel the point lies in.
        const engine::Vec3 screen = camera->WorldToScreenPoint(world);
        return image.Pixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
    // The channels add up as int, so white gives 765 without overflow.
    static int Brightness(engine::Color8 c) { return c.r + c.g + c.b; }

    std::unique_ptr<engine::RenderSystem> system;
    engine::Camera* camera = nullptr;
};

TEST_F(RoomLookTest, ALockedRoomIsDarkAndShowsItsPadlockAnUnlockedOneShowsItsWall) {
    ASSERT_TRUE(system);
    const LevelGameTemplate* tpl = DataManager::Instance()->GetLevelGameByLevel(4);
    ASSERT_NE(tpl, nullptr);
    Build(*tpl);
    Tick();  // the rooms start and take their decorations
    Room& open = *Hero()->Room();
    Room* locked = nullptr;
    for (const auto& r : level->LstRoom()) {
        // There is no break, so the last locked normal room in the list is the one tested.
        if (!r->IsUnLock() && r->Type() == RoomType::NORMAL) locked = r.Get();
    }
    ASSERT_NE(locked, nullptr);
    locked->TurnOnLight();
    const engine::Image image = Frame();
    ASSERT_GT(image.width, 0);

    // Low on the back wall, clear of characters and decorations.
    const engine::Vec3 wall{0.75f, -0.75f, 0};
    const engine::Color8 openWall = PixelAt(image, open.transform().TransformPoint(wall));
    const engine::Color8 lockedWall = PixelAt(image, locked->transform().TransformPoint(wall));
    EXPECT_GT(Brightness(openWall), 2 * Brightness(lockedWall));
    // The point is (-1.5, 0.6) in the room's own space. The three limits together ask for a yellow
    // to orange colour: strong red, fair green, little blue.
    const engine::Color8 padlock =
        PixelAt(image, locked->transform().TransformPoint({-1.8f + 0.3f, 0.6f, 0}));
    EXPECT_GT(padlock.r, 200);
    EXPECT_GT(padlock.g, 140);
    EXPECT_LT(padlock.b, 100);
    // The glow runs along the room's edge, inside the frame.
    const engine::Color8 glow = PixelAt(image, locked->transform().TransformPoint({0, 3.05f / 2 - 0.15f, 0}));
    EXPECT_GT(glow.r, 200);
    EXPECT_GT(glow.g, 170);
}

// The wall builder counts its brick courses: a floor far outside the room (a template built in code, past
// the reader's checks) gives a wall of the usual size at once instead of a loop without end.
TEST_F(RoomLookTest, AFloorFarOutsideTheRoomStillBuildsAWallOfBoundedSize) {
    const float floors[] = {-1.5f, -1e38f, 1e38f, std::numeric_limits<float>::quiet_NaN(),
                            -std::numeric_limits<float>::infinity()};
    LevelGameTemplate tpl = Template({}, 5);
    ASSERT_GE(tpl.lstRoom.size(), std::size(floors));
    for (size_t i = 0; i < std::size(floors); ++i) tpl.lstRoom[i].posHero.y = floors[i];
    Build(tpl);
    auto shapesOfWall = [&](size_t i) {
        engine::Transform* walls = level->LstRoom()[i]->transform().Find("Walls");
        EXPECT_NE(walls, nullptr);
        auto* shapes = walls ? walls->gameObject().GetComponent<engine::ShapeRenderer>() : nullptr;
        return shapes ? shapes->shapes.size() : size_t{0};
    };
    // A two-by-two room with its floor at the bottom needs about 120 shapes.
    EXPECT_GT(shapesOfWall(0), 10u);
    for (size_t i = 1; i < std::size(floors); ++i) EXPECT_LE(shapesOfWall(i), 200u) << floors[i];
}

}  // namespace
}  // namespace game
