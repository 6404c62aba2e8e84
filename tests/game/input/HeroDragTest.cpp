// The room placement drag: an object dropped on a room tile the player owns settles there, else goes back.

#include <gtest/gtest.h>

#include "engine/input/BoxCollider2D.hpp"
#include "engine/input/Input.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "game/data/DataManager.hpp"
#include "game/gameplay/PlayLayers.hpp"
#include "game/input/HeroDrag.hpp"
#include "game/input/RoomUI.hpp"
#include "tests/game/gameplay/PlayFlowFixture.hpp"

namespace game {
namespace {

/// The data manager of the play-flow fixture (a data folder of the test's own), a camera and two tiles.
class HeroDragTest : public playtest::PlayFlowTest {
protected:
    // The two tiles share layer and collider size and differ in place and id: with 2 x 2 boxes,
    // Owned spans x -4 to -2 and NotOwned x 2 to 4. The room list set at the end holds 7 alone, so
    // ownership is what separates a drop on one from a drop on the other.
    HeroDragTest() {
        engine::GameObject& eye = engine::GameObject::Create("Main Camera");
        eye.tag = engine::Camera::MAIN_CAMERA_TAG;
        eye.AddComponent<engine::Camera>();
        owned = &Tile("Owned", {-3, 0}, 7);
        other = &Tile("NotOwned", {3, 0}, 8);
        place = &engine::GameObject::Create("Place");
        engine::GameObject& go = engine::GameObject::Create("Dragged", &place->transform());
        // Set in world space after parenting, so (0, -4) is the point a failed drop must return
        // to, clear of both tiles.
        go.transform().SetPosition({0, -4, 0});
        go.AddComponent<engine::BoxCollider2D>();
        drag = &go.AddComponent<HeroDrag>();
        drag->place = engine::Ref<engine::GameObject>(place);
        Tick();
        DataManager::Instance()->PlayerData()->lstIDRoom = {7};
    }

    RoomUI& Tile(const char* name, engine::Vec2 at, int id) {
        engine::GameObject& go = engine::GameObject::Create(name);
        go.layer = PlayLayers::LAYER_FLOOR;
        go.transform().SetPosition({at.x, at.y, 0});
        go.AddComponent<engine::BoxCollider2D>().size = {2, 2};
        auto& tile = go.AddComponent<RoomUI>();
        tile.roomData.id = id;
        return tile;
    }

    /// Press on the object, drag it to `to` and let go, through the pointer events a finger sends.
    void DragTo(engine::Vec2 to) {
        // Pointer events carry screen pixels, so each world point is projected through the main
        // camera first.
        const engine::Camera* camera = engine::Camera::Main();
        auto screen = [&](engine::Vec2 w) {
            const engine::Vec3 s = camera->WorldToScreenPoint({w.x, w.y, 0});
            return engine::Vec2{s.x, s.y};
        };
        // Read before the press: the object is grabbed at its own position, so no grab offset
        // enters the check after the move.
        const engine::Vec3 from = drag->transform().Position();
        engine::Input& input = engine.GetInput();
        input.Queue(engine::PointerEvent{engine::PointerPhase::Down, screen({from.x, from.y}), 0});
        // Each phase gets a frame of its own, so the object can be checked while still held,
        // before the release decides where it ends.
        Tick();
        input.Queue(engine::PointerEvent{engine::PointerPhase::Move, screen(to), 0});
        Tick();
        EXPECT_TRUE(engine::NearlyEqual(drag->transform().Position(), {to.x, to.y, 0}, 1e-3f))
            << "it follows";
        input.Queue(engine::PointerEvent{engine::PointerPhase::Up, screen(to), 0});
        Tick();
    }

    RoomUI* owned = nullptr;
    RoomUI* other = nullptr;
    engine::GameObject* place = nullptr;
    HeroDrag* drag = nullptr;
};

TEST_F(HeroDragTest, ADropOnAnOwnedRoomSettlesOnTheTile) {
    // Half a unit off the tile's centre on both axes, so a zero local position proves that the
    // object snaps to the centre instead of staying where it was let go.
    DragTo({-2.5f, 0.5f});
    EXPECT_EQ(drag->transform().Parent(), &owned->transform());
    EXPECT_TRUE(engine::NearlyEqual(drag->transform().LocalPosition(), {0, 0, 0}));
}

TEST_F(HeroDragTest, ADropAnywhereElseGoesBackToWhereItStarted) {
    // The first point lies on the tile with id 8, the second on no tile. The second drag starts
    // from wherever the first left the object, so it relies on that return.
    for (engine::Vec2 to : {engine::Vec2{3.5f, 0}, engine::Vec2{0, 3}}) {
        DragTo(to);
        EXPECT_EQ(drag->transform().Parent(), &place->transform());
        EXPECT_TRUE(engine::NearlyEqual(drag->transform().Position(), {0, -4, 0}));
    }
}

TEST_F(HeroDragTest, APressBesideTheObjectIsNotADrag) {
    // A raw pixel near the screen's corner, away from the object.
    engine.GetInput().Queue(engine::PointerEvent{engine::PointerPhase::Down, {10, 10}, 0});
    Tick();
    EXPECT_FALSE(drag->Dragging());
}

}  // namespace
}  // namespace game
