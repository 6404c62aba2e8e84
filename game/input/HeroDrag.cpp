/*
 * Carries one object through a press, drag and release, fed by a pointer handler that is
 * registered only while the component is enabled. OnPointer filters the events, turns screen
 * points into world points and passes them to the three OnMouse methods. The fields dragging and
 * pointer hold the gesture between events, and pos, read once in Start, is where ReturnHome puts
 * the object after a refused drop.
 */
#include "game/input/HeroDrag.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/input/BoxCollider2D.hpp"
#include "engine/input/Input.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "game/data/DataManager.hpp"
#include "game/input/PlayFieldCover.hpp"
#include "game/input/RoomUI.hpp"

namespace game {
namespace {

// With no DataManager or no player data, no room counts as owned, so the drop is refused.
bool Owns(int roomId) {
    DataManager* data = DataManager::Instance();
    const PlayerData* player = data ? data->PlayerData() : nullptr;
    return player &&
           std::find(player->lstIDRoom.begin(), player->lstIDRoom.end(), roomId) != player->lstIDRoom.end();
}

}  // namespace

void HeroDrag::Start() {
    const engine::Vec3 at = transform().Position();
    pos = {at.x, at.y};
}

void HeroDrag::OnEnable() {
    engine::Ref<HeroDrag> self(this);
    handler = engine::Engine::Current().GetInput().AddPointerHandler(POINTER_PRIORITY,
                                                                     [self](const engine::PointerEvent& e) {
                                                                         // The handler holds a Ref, not a bare pointer: once
                                                                         // the component is gone, Get gives null and the
                                                                         // event is left unhandled.
                                                                         HeroDrag* drag = self.Get();
                                                                         return drag && drag->OnPointer(e);
                                                                     });
}

void HeroDrag::OnDisable() {
    if (engine::Engine::HasCurrent()) engine::Engine::Current().GetInput().RemoveHandler(handler);
    handler = 0;
    dragging = false;
    pointer = -1;
}

bool HeroDrag::OnPointer(const engine::PointerEvent& e) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    if (PlayFieldCovered()) {
        // Nothing behind a full-screen ad is picked up or dropped: one held goes back where it stood.
        if (!dragging) return false;
        dragging = false;
        pointer = -1;
        ReturnHome();
        return true;
    }
    const engine::Vec3 w = camera->ScreenToWorldPoint({e.screen.x, e.screen.y, 0});
    const engine::Vec2 world{w.x, w.y};
    if (e.phase == engine::PointerPhase::Down) {
        const auto* box = GetComponent<engine::BoxCollider2D>();
        // A second finger's press during a drag is refused here, so pointer keeps the id of the
        // finger that began it.
        if (dragging || !box || !box->OverlapPoint(world)) return false;
        pointer = e.pointerId;
        OnMouseDown(world);
        return true;
    }
    // If finger 0 holds the object, a move or release of finger 1 stops here and cannot shift or
    // drop it.
    if (!dragging || e.pointerId != pointer) return false;
    if (e.phase == engine::PointerPhase::Move) {
        OnMouseDrag(world);
    } else {
        pointer = -1;
        OnMouseUp(world);
    }
    return true;
}

void HeroDrag::OnMouseDown(engine::Vec2 world) {
    dragging = true;
    OnMouseDrag(world);
}

void HeroDrag::OnMouseDrag(engine::Vec2 world) {
    if (dragging) transform().SetPosition({world.x, world.y, 0});
}

void HeroDrag::OnMouseUp(engine::Vec2 world) {
    dragging = false;
    engine::BoxCollider2D* hit = engine::RaycastPoint(world, layerFloor);
    RoomUI* tile = hit ? hit->GetComponent<RoomUI>() : nullptr;
    if (tile && Owns(tile->roomData.id)) {
        transform().SetParent(&tile->transform(), false);
        // Zero local position puts the object on the tile's origin; pos stays unchanged, so a
        // later refused drop still returns to the starting place.
        transform().SetLocalPosition({0, 0, 0});
        return;
    }
    ReturnHome();
}

void HeroDrag::ReturnHome() {
    engine::GameObject* home = place.Get();
    transform().SetParent(home ? &home->transform() : nullptr, false);
    // Set after the parent changes, so the object ends at the world point pos wherever the new
    // parent stands.
    transform().SetPosition({pos.x, pos.y, 0});
}

}  // namespace game
