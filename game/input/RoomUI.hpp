#pragma once
// RoomUI: a room tile that HeroDrag can drop an object on.

#include <vector>

#include "engine/object/Component.hpp"
#include "engine/object/Ref.hpp"
#include "game/gameplay/RoomData.hpp"

namespace engine {
class GameObject;
}

namespace game {

/// Marks a tile (with a BoxCollider2D on the drag's floor layer) as the ownable room `roomData`. Only
/// `roomData` is read; the anchors and the placed list are authored for screens that never came to use
/// them.
class RoomUI : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> lstPos;
    std::vector<engine::Ref<engine::GameObject>> lstPerson;
    int numberPerson = 0;
    RoomData roomData;
};

}  // namespace game
