/*
 * Moves the hero between points and rooms: straight walks at constant speed, jumps and door
 * passages played by the puppet, and teleports. ChangeRoom chooses among them by the two room
 * types and the direction, with TeleRoom as the fallback. The walks share one tween, so a new walk
 * replaces the one before it. TeleRoom calls HeroChangeRoom itself; the jump and door paths do
 * not, so their callers must not take the hero's room as changed.
 */
#include "game/gameplay/HeroMove.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "game/core/Extentions.hpp"
#include "game/gameplay/HeroMain.hpp"
#include "game/gameplay/HeroPuppet.hpp"
#include "game/gameplay/Room.hpp"

namespace game {
namespace {

constexpr engine::Vec3 FACE_RIGHT{0, 0, 0};
// A half turn about y makes the figure face left. It is applied to the skeleton's transform, not
// to the body that the tween moves.
constexpr engine::Vec3 FACE_LEFT{0, 180, 0};

}  // namespace

float HeroMove::GetTime(engine::Vec3 fromV, engine::Vec3 toV, float speed) {
    // `speed` must be above zero. A distance of 6 at speed 3 takes 2 seconds, so long and short
    // walks look equally fast.
    return (toV - fromV).Length() / speed;
}

engine::Transform* HeroMove::SkeletonTransform() const {
    HeroPuppet* puppet = heroPuppet.Get();
    if (!puppet) return nullptr;
    // The skeleton is preferred, with the puppet's own transform standing in for it; without a
    // puppet the result is null, which callers have to test.
    if (engine::SkeletonAnimation* skeleton = puppet->Anim()) return &skeleton->transform();
    return &puppet->transform();
}

void HeroMove::DOAnimMove(engine::Vec3 targetPosition, Callback callback) {
    if (HeroPuppet* puppet = heroPuppet.Get()) {
        // On his feet again (a revive walks him back): the hero may leave the room he lay beaten in.
        puppet->KeepInside(nullptr);
        puppet->DOAnimRun(0, true);
    }
    // Killed before the new walk starts, or two tweens would write the same position.
    Extentions::CheckKillTween(tween, false);
    // An abandoned walk that had turned the hero left must not leave it walking backwards.
    engine::Transform* skeleton = SkeletonTransform();
    if (skeleton) skeleton->SetLocalEulerAngles(FACE_RIGHT);

    HeroMain* hero = heroMain.Get();
    engine::Transform& body = hero ? hero->transform() : transform();
    const engine::Vec3 from = body.Position();
    const float duration = GetTime(from, targetPosition, speed);
    // Already at the target: the callback runs before DOAnimMove returns, so callers must have
    // their state ready before the call.
    if (duration == 0.0f) {
        if (callback) callback();
        return;
    }
    // Walking from x 4 to x 1 turns the figure left; a purely vertical walk, with equal x, keeps
    // it facing right.
    const bool flip = targetPosition.x < from.x;
    if (flip && skeleton) skeleton->SetLocalEulerAngles(FACE_LEFT);
    engine::Ref<HeroMove> self(this);
    tween = engine::DOMove(body, targetPosition, duration)
                .SetEase(engine::Ease::Linear)
                .OnComplete([self, flip, callback = std::move(callback)] {
                    HeroMove* move = self.Get();
                    if (!move) return;
                    // Turned back before the callback, which may start another walk to the left;
                    // doing it afterwards would undo that walk's turn.
                    if (flip) {
                        if (engine::Transform* s = move->SkeletonTransform())
                            s->SetLocalEulerAngles(FACE_RIGHT);
                    }
                    if (callback) callback();
                });
}

void HeroMove::Jump(bool up, Callback callback) {
    HeroPuppet* puppet = heroPuppet.Get();
    if (!puppet) {
        if (callback) callback();
        return;
    }
    if (up) {
        puppet->DOAnimAnimNOR_NOR_TOP(0, false, std::move(callback));
    } else {
        puppet->DOAnimAnimNOR_NOR_BOT(0, false, std::move(callback));
    }
}

void HeroMove::DOAnimJumpUp(Callback callback) {
    Jump(true, std::move(callback));
}
void HeroMove::DOAnimJumpDown(Callback callback) {
    Jump(false, std::move(callback));
}

void HeroMove::ThroughDoor(Room& fromRoom, Room& toRooom, bool doorRight, Callback calback) {
    engine::Ref<HeroMove> self(this);
    engine::Ref<Room> to(&toRooom);
    // Three stages, each started by the end of the one before: walk to the door of `fromRoom`,
    // play the passage, then walk to the stand point of `toRooom`. `calback` is passed to the last
    // walk, and it is not called if the target room is gone by then.
    const engine::Vec3 door = doorRight ? fromRoom.GlobalPosOpenRight() : fromRoom.GlobalPosOpenLeft();
    DOAnimMove(door, [self, to, doorRight, calback = std::move(calback)] {
        HeroMove* move = self.Get();
        if (!move) return;
        auto onward = [self, to, calback] {
            HeroMove* m = self.Get();
            Room* target = to.Get();
            if (m && target) m->DOAnimMove(target->GlobalHeroPositon(), calback);
        };
        HeroPuppet* puppet = move->heroPuppet.Get();
        if (!puppet) {
            onward();
        } else if (doorRight) {
            puppet->DOAnimAnimNOR_NOR_RIGHT(0, false, std::move(onward));
        } else {
            puppet->DOAnimAnimNOR_NOR_LEFT(0, false, std::move(onward));
        }
    });
}

void HeroMove::ChangeRoom(Room& fromRoom, Room& toRooom, RoomDirection roomDirection, Callback calback) {
    // From any room that is not NORMAL the hero teleports whatever the direction, so everything
    // below may assume a NORMAL start.
    if (fromRoom.Type() != RoomType::NORMAL) {
        TeleRoom(toRooom, std::move(calback));
        return;
    }
    if (toRooom.Type() == RoomType::NORMAL) {
        switch (roomDirection) {
            case RoomDirection::NOR_NOR_TOP:
                DOAnimJumpUp(std::move(calback));
                return;
            case RoomDirection::NOR_NOR_BOT:
                DOAnimJumpDown(std::move(calback));
                return;
            case RoomDirection::NOR_NOR_RIGHT:
                ThroughDoor(fromRoom, toRooom, true, std::move(calback));
                return;
            case RoomDirection::NOR_NOR_LEFT:
                ThroughDoor(fromRoom, toRooom, false, std::move(calback));
                return;
            // Directions that do not fit this pair of rooms leave the switch and reach the
            // TeleRoom call at the end.
            default:
                break;
        }
    } else if (toRooom.Type() == RoomType::BIG) {
        switch (roomDirection) {
            case RoomDirection::NOR_BIG_BOT_0:
            case RoomDirection::NOR_BIG_BOT_1:
                DOAnimJumpUp(std::move(calback));
                return;
            // Right of the block's bottom row: out through the own left door, and the other way round.
            case RoomDirection::NOR_BIG_RIGHT_1:
                ThroughDoor(fromRoom, toRooom, false, std::move(calback));
                return;
            case RoomDirection::NOR_BIG_LEFT_1:
                ThroughDoor(fromRoom, toRooom, true, std::move(calback));
                return;
            default:
                break;
        }
    }
    TeleRoom(toRooom, std::move(calback));
}

void HeroMove::TeleRoom(Room& room, Callback callback) {
    HeroMain* hero = heroMain.Get();
    // ACTION is set here but not cleared, so returning to IDLE is up to the callback.
    if (hero) hero->SetStatus(HeroMain::Status::ACTION);
    if (HeroPuppet* puppet = heroPuppet.Get()) puppet->KeepInside(nullptr);
    engine::Ref<HeroMove> self(this);
    engine::Ref<Room> target(&room);
    auto arrive = [self, target, callback = std::move(callback)] {
        HeroMove* move = self.Get();
        Room* r = target.Get();
        if (!move || !r) return;
        if (HeroMain* h = move->heroMain.Get()) {
            // HeroChangeRoom leaves the position alone, so the stand point is set right after it,
            // between the two teleport animations.
            h->HeroChangeRoom(*r);
            h->transform().SetPosition(r->GlobalHeroPositon());
        }
        if (HeroPuppet* puppet = move->heroPuppet.Get()) {
            puppet->DOAnimTeleAfter(0, false, callback);
        } else if (callback) {
            callback();
        }
    };
    if (HeroPuppet* puppet = heroPuppet.Get()) {
        puppet->DOAnimTeleBefor(0, false, std::move(arrive));
    } else {
        arrive();
    }
}

void HeroMove::OnDisable() {
    Extentions::CheckKillTween(tween, false);
    // With its tween killed, a walk to the left can no longer turn the skeleton back on
    // completion, so it is done here.
    if (engine::Transform* skeleton = SkeletonTransform()) skeleton->SetLocalEulerAngles(FACE_RIGHT);
}

}  // namespace game
