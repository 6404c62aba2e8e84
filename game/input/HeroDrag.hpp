#pragma once
// HeroDrag: an object the player drags over room tiles and drops on one the player owns.

#include <cstdint>

#include "engine/object/Component.hpp"
#include "engine/object/Math.hpp"
#include "engine/object/Ref.hpp"
#include "game/gameplay/PlayLayers.hpp"

namespace engine {
class GameObject;
struct PointerEvent;
}  // namespace engine

namespace game {

/// Picked up by a press on its own BoxCollider2D, it follows the pointer's world position (z = 0); on release
/// it settles on the RoomUI tile under the pointer when the player owns that room (PlayerData::lstIDRoom),
/// else it goes back under `place` to where it stood when the scene started. Nothing in the game owns rooms
/// yet, so every drop returns it. Behind a full-screen ad it takes no press, and one held goes back.
class HeroDrag : public engine::Component {
public:
    /// Above the play field's handler: a press on the dragged object is its own.
    static constexpr int POINTER_PRIORITY = 10;

    // Authored.
    std::uint32_t layerFloor = PlayLayers::MASK_FLOOR;
    engine::Ref<engine::GameObject> place;

    /// The world position when the scene started.
    engine::Vec2 Pos() const { return pos; }
    bool Dragging() const { return dragging; }

    /// Drag and drop with world points (the pointer handler converts screen positions).
    void OnMouseDown(engine::Vec2 world);
    void OnMouseDrag(engine::Vec2 world);
    void OnMouseUp(engine::Vec2 world);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool OnPointer(const engine::PointerEvent& e);
    /// Back under `place`, where it stood when the scene started.
    void ReturnHome();

    engine::Vec2 pos;
    bool dragging = false;
    int pointer = -1;
    int handler = 0;
};

}  // namespace game
