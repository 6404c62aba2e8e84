#pragma once
// InputHero: the hero's gestures on the play field: drag the hero onto a room, swipe towards a neighbour,
// tap a room; and on a desktop the arrow keys and Space or Enter.

#include <cstdint>

#include "engine/object/Component.hpp"
#include "engine/object/Math.hpp"
#include "game/gameplay/PlayLayers.hpp"
#include "game/input/WayInRoom.hpp"
#include "game/rules/Direction.hpp"

namespace engine {
struct KeyEvent;
struct PointerEvent;
}  // namespace engine

namespace game {

class HeroMain;
class Room;

/// Takes the pointer events the UI leaves (presses that land on no button, with the rest of their gesture)
/// while it is enabled, and turns them into hero moves. One gesture is handled at a time: a gesture is
/// accepted only from an idle hero and every accepted one sets ACTION first, so input that arrives while a
/// move, a fight or a teleport runs is dropped. Each press starts a gesture afresh. While a full-screen ad
/// covers the play field every pointer event and key is taken and dropped.
class InputHero : public engine::Component {
public:
    /// A press-to-release distance above this (world units) is a swipe, at or below it a tap.
    static constexpr float DISTANCE_SWIPE = 2.5f;
    /// A drag that starts on the idle hero lifts it once it is more than this far from the press.
    static constexpr float DISTANCE_SELECT = 0.5f;
    /// How far a key's swipe reaches from the hero.
    static constexpr float KEY_SWIPE_LENGTH = 4.0f;
    /// Below UI's pointer handler, which asks first.
    static constexpr int POINTER_PRIORITY = 0;

    // Authored.
    std::uint32_t layerHero = PlayLayers::MASK_HERO;
    std::uint32_t layerFloor = PlayLayers::MASK_FLOOR;
    /// Added to the finger while the hero is dragged, so it hangs above the finger (x and y only).
    engine::Vec3 offset{0, 1, 0};

    engine::Vec2 pointDownPosition;
    engine::Vec2 pointCurrentPosition;
    /// The last press landed on the idle hero; cleared only by Clear.
    bool isSelectHero = false;

    /// NONE up to DISTANCE_SWIPE; beyond, the main axis of end - start (a tie is horizontal).
    static Direction GetDirectionByPoint(engine::Vec2 pointStart, engine::Vec2 pointEnd);
    /// The room whose floor collider contains `point`, or none.
    Room* GetRoomByPoint(engine::Vec2 point) const;
    /// Ends any gesture and puts the hero back to idle, at its stand point when `setupHeroPosition`.
    void Clear(bool setupHeroPosition);
    /// Drops the gesture under way without acting on it: a lifted hero goes back to its own room, idle; a
    /// hero that is walking or fighting is left to its move.
    void CancelGesture();

    // The event-system callbacks, with world points (the pointer handler converts the screen position).
    void OnMouseDownHeroII(engine::Vec2 world);
    void OnMouseDragHeroII(engine::Vec2 world);
    void OnMouseUpHeroII(engine::Vec2 world);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool OnPointer(const engine::PointerEvent& e);
    void OnKey(const engine::KeyEvent& e);
    void MoveByClick();
    void MoveOtherRoom(Room* room, WayInRoom way);
    void TeleRoom(Room& room);
    static HeroMain* CurrentHero();

    int pointerHandler = 0;
    int keyHandler = 0;
    /// The pointer whose gesture is being followed; -1 between gestures.
    int activePointer = -1;
};

}  // namespace game
