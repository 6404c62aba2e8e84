#include "game/input/InputHero.hpp"

#include <cmath>

#include "engine/Engine.hpp"
#include "engine/input/BoxCollider2D.hpp"
#include "engine/input/Input.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/EventKey.hpp"
#include "game/core/NoticeText.hpp"
#include "game/gameplay/GamePlayManager.hpp"
#include "game/gameplay/HeroMain.hpp"
#include "game/gameplay/HeroMove.hpp"
#include "game/gameplay/HeroPuppet.hpp"
#include "game/gameplay/LevelGame.hpp"
#include "game/gameplay/Room.hpp"
#include "game/gameplay/RoomDirectionSupport.hpp"
#include "game/input/PlayFieldCover.hpp"

namespace game {
namespace {

using Status = HeroMain::Status;

engine::Vec2 Planar(engine::Vec3 v) {
    return {v.x, v.y};
}

void Notice(std::string_view text) {
    EventDispatcher::Dispatch(EventKey::Notice(text));
}

}  // namespace

Direction InputHero::GetDirectionByPoint(engine::Vec2 pointStart, engine::Vec2 pointEnd) {
    const engine::Vec2 d = pointEnd - pointStart;
    if (d.Length() <= DISTANCE_SWIPE) return Direction::NONE;
    // The larger axis decides and a tie counts as horizontal, so (3, 3) is RIGHT and (1, -3) is
    // BOT once longer than DISTANCE_SWIPE.
    if (std::fabs(d.x) >= std::fabs(d.y)) return d.x < 0 ? Direction::LEFT : Direction::RIGHT;
    return d.y < 0 ? Direction::BOT : Direction::TOP;
}

HeroMain* InputHero::CurrentHero() {
    GamePlayManager* play = GamePlayManager::Find();
    return play ? play->Hero() : nullptr;
}

Room* InputHero::GetRoomByPoint(engine::Vec2 point) const {
    engine::BoxCollider2D* hit = engine::RaycastPoint(point, layerFloor);
    return hit ? hit->GetComponent<Room>() : nullptr;
}

void InputHero::OnEnable() {
    // A gesture cut off by disabling has no release, and its stale id would make OnPointer swallow
    // presses of other fingers.
    activePointer = -1;
    engine::Input& input = engine::Engine::Current().GetInput();
    engine::Ref<InputHero> self(this);
    pointerHandler = input.AddPointerHandler(POINTER_PRIORITY, [self](const engine::PointerEvent& e) {
        InputHero* hero = self.Get();
        return hero && hero->OnPointer(e);
    });
    keyHandler = input.AddKeyHandler([self](const engine::KeyEvent& e) {
        if (InputHero* hero = self.Get()) hero->OnKey(e);
    });
}

void InputHero::OnDisable() {
    if (!engine::Engine::HasCurrent()) return;
    engine::Input& input = engine::Engine::Current().GetInput();
    input.RemoveHandler(pointerHandler);
    input.RemoveHandler(keyHandler);
    pointerHandler = keyHandler = 0;
}

bool InputHero::OnPointer(const engine::PointerEvent& e) {
    if (!CurrentHero()) return false;
    if (PlayFieldCovered()) {
        // Nothing reaches the play field behind an ad; a gesture begun before it ends here, the hero back
        // where it stands.
        if (activePointer != -1) CancelGesture();
        return true;
    }
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    // One finger steers: a second one that lands during a gesture is not the hero's.
    if (e.phase == engine::PointerPhase::Down) {
        if (activePointer != -1 && activePointer != e.pointerId) return true;
        activePointer = e.pointerId;
    } else if (e.pointerId != activePointer) {
        return activePointer != -1;
    }
    const engine::Vec2 world = Planar(camera->ScreenToWorldPoint({e.screen.x, e.screen.y, 0}));
    switch (e.phase) {
        case engine::PointerPhase::Down:
            OnMouseDownHeroII(world);
            break;
        case engine::PointerPhase::Move:
            OnMouseDragHeroII(world);
            break;
        case engine::PointerPhase::Up:
            activePointer = -1;
            OnMouseUpHeroII(world);
            break;
    }
    return true;
}

void InputHero::OnKey(const engine::KeyEvent& e) {
    HeroMain* hero = CurrentHero();
    // Keys act like a finger would, so only on an idle hero and never across a gesture of the pointer.
    if (!e.down || !hero || hero->STTHero() != Status::IDLE || activePointer != -1 || PlayFieldCovered())
        return;
    const engine::Vec2 from = Planar(hero->transform().Position());
    engine::Vec2 step;
    if (e.key == "Left") {
        step = {-KEY_SWIPE_LENGTH, 0};
    } else if (e.key == "Right") {
        step = {KEY_SWIPE_LENGTH, 0};
    } else if (e.key == "Up") {
        step = {0, KEY_SWIPE_LENGTH};
    } else if (e.key == "Down") {
        step = {0, -KEY_SWIPE_LENGTH};
    } else if (e.key == "Space" || e.key == "Return") {
        // A tap on the middle of the own room.
        const Room* room = hero->Room();
        if (!room) return;
        const engine::Vec2 centre = Planar(room->transform().Position());
        pointDownPosition = centre;
        OnMouseUpHeroII(centre);
        return;
    } else {
        return;
    }
    pointDownPosition = from;
    OnMouseUpHeroII(from + step);
}

void InputHero::OnMouseDownHeroII(engine::Vec2 world) {
    pointDownPosition = world;
    engine::BoxCollider2D* hit = engine::RaycastPoint(world, layerHero);
    const HeroMain* hero = hit ? hit->GetComponent<HeroMain>() : nullptr;
    // Every gesture starts clean: a press left over from an earlier gesture (one that ended without Clear,
    // such as a flick into the own room's fight) must not let this one lift the hero.
    isSelectHero = hero && hero->STTHero() == Status::IDLE;
}

void InputHero::OnMouseDragHeroII(engine::Vec2 world) {
    pointCurrentPosition = world;
    HeroMain* hero = CurrentHero();
    if (!isSelectHero || !hero) return;
    // A hero already lifted follows the pointer. The move that passes DISTANCE_SELECT only starts
    // the lift; following waits for the status SELECT.
    if (hero->STTHero() == Status::SELECT) {
        hero->transform().SetPosition({world.x + offset.x, world.y + offset.y, 0});
        return;
    }
    // Only an idle hero is lifted: the press that picked it may be followed by a walk (a tap on a
    // neighbour), and a drag during that walk must not take the hero out of it.
    if (hero->STTHero() == Status::IDLE &&
        (pointCurrentPosition - pointDownPosition).Length() > DISTANCE_SELECT)
        hero->SetupSelect(true, nullptr);
}

void InputHero::OnMouseUpHeroII(engine::Vec2 world) {
    pointCurrentPosition = world;
    HeroMain* hero = CurrentHero();
    if (!hero) return;
    if (hero->STTHero() == Status::SELECT) {
        MoveOtherRoom(GetRoomByPoint(pointCurrentPosition), WayInRoom::DRAG);
        return;
    }
    if (hero->STTHero() != Status::IDLE) return;
    Room* own = hero->Room();
    if (!own) return;
    const Direction direction = GetDirectionByPoint(pointDownPosition, pointCurrentPosition);
    // Right is where the room's own characters stand: a swipe that way meets the one facing the hero.
    if (direction == Direction::RIGHT && own->CharFace()) {
        isSelectHero = false;
        hero->HandleFloor();
        return;
    }
    if (direction == Direction::NONE) {
        MoveByClick();
        return;
    }
    const LevelGame* level = own->Level();
    MoveOtherRoom(level ? level->GetRoomByRoomAndDirection(*own, direction) : nullptr, WayInRoom::SWIPE);
}

void InputHero::MoveByClick() {
    if (Room* room = GetRoomByPoint(pointCurrentPosition)) MoveOtherRoom(room, WayInRoom::CLICK);
}

void InputHero::MoveOtherRoom(Room* room, WayInRoom way) {
    HeroMain* hero = CurrentHero();
    if (!hero) return;
    hero->SetStatus(Status::ACTION);
    engine::Ref<InputHero> self(this);
    engine::Ref<HeroMain> heroRef(hero);
    Room* own = hero->Room();

    if (!room || !room->IsUnLock()) {
        if (room) Notice(NoticeText::ROOM_LOCKED);
        auto comeBack = [self, heroRef] {
            if (InputHero* input = self.Get()) input->Clear(true);
            if (HeroMain* h = heroRef.Get()) h->SetUpComBack(false, true);
        };
        if (way != WayInRoom::DRAG) {
            comeBack();
            return;
        }
        if (own) hero->transform().SetPosition(own->GlobalHeroPositon());
        hero->SetupSelect(false, std::move(comeBack));
        return;
    }

    if (way == WayInRoom::DRAG) {
        // Dropped anywhere unlocked, its own room too: it leaves and enters again, and resolves the room.
        hero->transform().SetPosition(room->GlobalHeroPositon());
        hero->HeroChangeRoom(*room);
        hero->SetupSelect(false, [self, heroRef] {
            if (InputHero* input = self.Get()) input->Clear(true);
            if (HeroMain* h = heroRef.Get()) h->SetUpComBack(true, true);
        });
        return;
    }
    if (room == own) {
        Clear(false);
        hero->HandleFloor();
        return;
    }
    const RoomDirection touch =
        own ? RoomDirectionSupport::GetDirectionOtherRoom(*own, *room) : RoomDirection::NONE;
    HeroMove* move = hero->Hr_Move();
    if (touch != RoomDirection::NONE && move) {
        // The hero belongs to the new room (and the camera goes there) before the walk begins.
        hero->HeroChangeRoom(*room);
        hero->SetStatus(Status::ACTION);
        move->ChangeRoom(*own, *room, touch, [self, heroRef] {
            if (InputHero* input = self.Get()) input->Clear(false);
            if (HeroMain* h = heroRef.Get()) h->SetUpComBack(true, false);
        });
        return;
    }
    TeleRoom(*room);
}

// Chains its steps by callbacks: DOAnimTeleBefor, then `jump`, then DOAnimTeleAfter, then
// `arrived`. Without a puppet the jump and the arrival follow at once.
void InputHero::TeleRoom(Room& room) {
    HeroMain* hero = CurrentHero();
    if (!hero) return;
    hero->SetStatus(Status::ACTION);
    engine::Ref<InputHero> self(this);
    engine::Ref<HeroMain> heroRef(hero);
    engine::Ref<Room> target(&room);
    auto arrived = [self, heroRef] {
        if (InputHero* input = self.Get()) input->Clear(true);
        if (HeroMain* h = heroRef.Get()) h->SetUpComBack(true, true);
    };
    auto jump = [heroRef, target, arrived = std::move(arrived)] {
        HeroMain* h = heroRef.Get();
        Room* r = target.Get();
        // Both may be gone by the time the first animation ends; the chain then stops.
        if (!h || !r) return;
        h->HeroChangeRoom(*r);
        h->transform().SetPosition(r->GlobalHeroPositon());
        if (HeroPuppet* puppet = h->Hr_Puppet()) {
            puppet->DOAnimTeleAfter(0, false, arrived);
        } else {
            arrived();
        }
    };
    if (HeroPuppet* puppet = hero->Hr_Puppet()) {
        puppet->DOAnimTeleBefor(0, false, std::move(jump));
    } else {
        jump();
    }
}

void InputHero::CancelGesture() {
    activePointer = -1;
    HeroMain* hero = CurrentHero();
    if (hero && hero->STTHero() == Status::SELECT) {
        // As a drop on no room: back to its own stand point, idle.
        MoveOtherRoom(nullptr, WayInRoom::DRAG);
        return;
    }
    isSelectHero = false;
}

void InputHero::Clear(bool setupHeroPosition) {
    isSelectHero = false;
    HeroMain* hero = CurrentHero();
    Room* room = hero ? hero->Room() : nullptr;
    // Without a hero in a room only the selection is dropped; the status is left as it was.
    if (!room) return;
    if (setupHeroPosition) room->SetUpHeroPosition(*hero, nullptr);
    if (HeroPuppet* puppet = hero->Hr_Puppet()) puppet->DOAnimIdle(0, true);
    // Set last, since this opens the hero to gestures again.
    hero->SetStatus(Status::IDLE);
}

}  // namespace game
