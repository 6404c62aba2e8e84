#pragma once
// HeroMove: the hero's moves through the castle: straight walks, jumps, door passages and teleports.

#include <functional>

#include "engine/object/Component.hpp"
#include "engine/object/Math.hpp"
#include "engine/object/Ref.hpp"
#include "engine/tween/Tween.hpp"
#include "game/gameplay/RoomDirection.hpp"

namespace game {

class HeroMain;
class HeroPuppet;
class Room;

/// Plays a move and reports its end; it decides nothing about the level. At most one walk runs: a new walk
/// abandons the previous one, whose callback then never runs.
class HeroMove : public engine::Component {
public:
    using Callback = std::function<void()>;

    // Authored.
    engine::Ref<HeroMain> heroMain;
    engine::Ref<HeroPuppet> heroPuppet;
    float speed = 5.0f;  // world units per second

    /// The running walk.
    const engine::Tween& WalkTween() const { return tween; }

    /// Moves from `fromRoom` into the adjacent `toRooom` (already the hero's room) by the way the two touch:
    /// a walk through a side door, a jump, or a teleport; then `calback`.
    void ChangeRoom(Room& fromRoom, Room& toRooom, RoomDirection roomDirection, Callback calback);
    /// Runs to a world point at `speed` in a straight line, facing the way it goes (mirrored by a y rotation
    /// of 180 when going left), then `callback`. Already there: `callback` at once.
    void DOAnimMove(engine::Vec3 targetPosition, Callback callback);
    /// Up or down one floor, drawn by the jump animation; its leg bone's rise or fall is kept.
    void DOAnimJumpUp(Callback callback);
    void DOAnimJumpDown(Callback callback);
    /// Out of sight, into `room` at its stand point, back into sight; then `callback`.
    void TeleRoom(Room& room, Callback callback);

    /// The walking time between two points at `speed`.
    static float GetTime(engine::Vec3 fromV, engine::Vec3 toV, float speed);

protected:
    void OnDisable() override;

private:
    /// Walk to the door, pass it with `doorRight`'s animation, walk to the target's stand point.
    void ThroughDoor(Room& fromRoom, Room& toRooom, bool doorRight, Callback calback);
    void Jump(bool up, Callback callback);
    /// The object that carries the hero's main skeleton (turned to face left).
    engine::Transform* SkeletonTransform() const;

    engine::Tween tween;
};

}  // namespace game
