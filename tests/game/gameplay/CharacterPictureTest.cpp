#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "game/gameplay/EnemyNormal.hpp"
#include "game/gameplay/EnemyPuppet.hpp"
#include "game/gameplay/HeroPuppet.hpp"
#include "game/gameplay/TextNumber.hpp"
#include "tests/game/gameplay/GameplayFixture.hpp"

namespace game {
namespace {

/// The fixture castle drawn offscreen around the hero's room; ZAVROK_SHOT_DIR keeps the pictures.
class CharacterPictureTest : public gameplaytest::GameplayArtTest {
protected:
    static constexpr int WIDTH = 480, HEIGHT = 360;

    static void SetUpTestSuite() { ::setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    CharacterPictureTest() {
        engine::RenderOptions options;
        options.backend = engine::RenderOptions::Backend::Offscreen;
        options.width = WIDTH;
        options.height = HEIGHT;
        std::string error;
        system = engine::CreateRenderSystem(options, &error);
        EXPECT_TRUE(system) << error;
        auto& eye = engine::GameObject::Create("Main Camera");
        eye.tag = "MainCamera";
        camera = &eye.AddComponent<engine::Camera>();
        camera->orthographicSize = 3;  // 60 pixels a unit: the room and a margin of its neighbours
    }

    void LookAt(const Room& room) {
        const engine::Vec3 at = room.transform().Position();
        camera->transform().SetPosition({at.x, at.y, -10});
    }
    /// Draws a frame and reads it back before it is presented.
    engine::Image Frame(const std::string& name = "") {
        engine::Image image;
        const int id =
            system->AddOverlay([&](engine::RenderDevice& device) { device.ReadPixels(image); }, 1000);
        Tick();
        system->RemoveOverlay(id);
        if (const char* dir = std::getenv("ZAVROK_SHOT_DIR"); dir && !name.empty())
            engine::WritePng(image, std::filesystem::path(dir) / (name + ".png"));
        return image;
    }
    /// A world area as pixel bounds [x0, x1) x [y0, y1) of the frame.
    struct PixelBox {
        int x0, y0, x1, y1;
    };
    PixelBox OnScreen(const engine::WorldBox& box) const {
        const engine::Vec3 a = camera->WorldToScreenPoint({box.min.x, box.max.y, 0});
        const engine::Vec3 b = camera->WorldToScreenPoint({box.max.x, box.min.y, 0});
        return {static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x), static_cast<int>(b.y)};
    }
    static bool Differs(engine::Color8 a, engine::Color8 b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
    }

    std::unique_ptr<engine::RenderSystem> system;
    engine::Camera* camera = nullptr;
};

// Every enemy template, bosses with their crowns included, in a room: the lowest pixel of its label stays
// above the highest pixel its body reaches while it idles, and the label stays inside the room.
TEST_F(CharacterPictureTest, EveryEnemysLabelIsDrawnClearAboveItsBodyAndInsideItsRoom) {
    ASSERT_TRUE(system);
    constexpr CellIndex ROOM{1, 2};
    for (const auto& tpl : DataManager::Instance()->GetCatalogue().LstCharbase()) {
        if (!IsEnemy(tpl->Kind())) continue;
        const std::string name = ToString(tpl->charID);
        SCOPED_TRACE(name);
        if (level) {
            engine::Object::Destroy(&level->gameObject());
            Tick();
        }
        Build(Template({{ROOM, {CharData(tpl->charID, 1234)}}}, 10));
        Room& room = RoomAt(ROOM);
        room.SetUnLock(true);
        LookAt(room);
        Tick();  // the characters start: the variant's skin goes on, the label goes above it
        auto* enemy = KindCast<EnemyNormal>(room.CharFace());
        ASSERT_NE(enemy, nullptr);
        engine::SkeletonAnimation& body = *enemy->E_Puppet()->Anim();
        TextNumber& label = *enemy->TxtPower();

        // The room alone, the body alone over a few idle poses, the label alone.
        body.SetAlpha(0);
        label.TurnOnOff(false);
        const engine::Image empty = Frame();
        body.SetAlpha(1);
        const PixelBox box = OnScreen(PuppetBase::RoomBox(room));
        int bodyTop = HEIGHT;
        for (int pose = 0; pose < 8; ++pose) {
            const engine::Image image = Frame(pose == 0 ? "body_" + name : "");
            for (int y = std::max(box.y0, 0); y < std::min(box.y1, HEIGHT); ++y)
                for (int x = std::max(box.x0, 0); x < std::min(box.x1, WIDTH); ++x)
                    if (Differs(image.Pixel(x, y), empty.Pixel(x, y))) bodyTop = std::min(bodyTop, y);
            TickSeconds(0.2f);
        }
        body.SetAlpha(0);
        label.TurnOnOff(true);
        const engine::Image text = Frame("label_" + name);
        int labelTop = HEIGHT, labelBottom = -1;
        for (int y = 0; y < HEIGHT; ++y)
            for (int x = 0; x < WIDTH; ++x)
                if (Differs(text.Pixel(x, y), empty.Pixel(x, y))) {
                    labelTop = std::min(labelTop, y);
                    labelBottom = std::max(labelBottom, y);
                }
        ASSERT_GE(labelBottom, 0) << "the label is drawn";
        ASSERT_LT(bodyTop, HEIGHT) << "the body is drawn";
        EXPECT_LT(labelBottom, bodyTop) << "the label's lowest row is above the body's highest";
        EXPECT_GE(labelTop, box.y0) << "the label is inside its room";
    }
}

// Fights that throw a body out of its room when it is drawn uncut: a beaten boss falls through the floor into
// the room below, a beaten hero is thrown back through the wall beside him. Nothing outside the room changes
// while the fight plays and after it, the beaten body lying where it fell.
TEST_F(CharacterPictureTest, ABeatenBodyIsDrawnOnlyInsideItsRoom) {
    ASSERT_TRUE(system);
    constexpr float FRAME = 0.15f;
    struct Case {
        const char* what;
        CharID enemy;
        int heroPower, enemyPower;
    };
    const Case cases[] = {
        {"the goblin chief beaten", CharID::ENEMY1_3, 100, 50},
        {"the hero beaten by the skeleton king", CharID::ENEMY2_3, 10, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (level) {
            engine::Object::Destroy(&level->gameObject());
            Tick();
        }
        flow->Reset();
        Build(Template({{HERO_ROOM, {CharData(c.enemy, c.enemyPower)}}}, c.heroPower));
        Room& room = RoomAt(HERO_ROOM);
        LookAt(room);
        TickSeconds(0.5f);
        // The room with the frame drawn around it, which feet and their shadows may touch.
        engine::WorldBox framed = PuppetBase::RoomBox(room);
        framed.min = framed.min - engine::Vec2{FRAME, FRAME};
        framed.max = framed.max + engine::Vec2{FRAME, FRAME};
        const PixelBox box = OnScreen(framed);
        const engine::Image before = Frame();
        Hero()->HandleFloor();
        int outside = 0, frames = 0;
        // The fight, then a while of the aftermath (a beaten enemy fades, a beaten hero lies).
        for (int f = 0; f < 200; ++f) {
            const engine::Image now =
                Frame(f % 20 == 0 ? std::string("fight_") + ToString(c.enemy) + "_" + std::to_string(f) : "");
            ++frames;
            for (int y = 0; y < HEIGHT; ++y)
                for (int x = 0; x < WIDTH; ++x) {
                    const bool inRoom = x >= box.x0 && x < box.x1 && y >= box.y0 && y < box.y1;
                    if (!inRoom && Differs(now.Pixel(x, y), before.Pixel(x, y))) ++outside;
                }
        }
        EXPECT_EQ(outside, 0) << "pixels outside the room changed over " << frames << " frames";
    }
}

}  // namespace
}  // namespace game
