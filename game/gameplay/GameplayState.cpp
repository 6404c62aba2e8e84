/*
 * Builds JSON snapshots of the hero and the castle from their getters, without changing either.
 * Both functions fill an insertion-ordered object, so the keys come out in the order they are
 * assigned here. Enums are written as names, and positions pass through one rounding helper as x
 * and y without z.
 */
#include "game/gameplay/GameplayState.hpp"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/object/GameObject.hpp"
#include "game/gameplay/CharBase.hpp"
#include "game/gameplay/HeroMain.hpp"
#include "game/gameplay/LevelGame.hpp"
#include "game/gameplay/Room.hpp"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

/// Millimetre precision keeps the line short and stable ("1.2", not "1.2000000476837158").
double Rounded(float v) {
    // Widening to double comes first: 1.2f times 1000 rounds to 1200, and 1200 / 1000 is the
    // double that prints as 1.2. Dividing in float would bring the long tail back.
    return std::round(static_cast<double>(v) * 1000.0) / 1000.0;
}

Json Pair(int x, int y) {
    return Json::array({x, y});
}
Json Point(engine::Vec3 p) {
    return Json::array({Rounded(p.x), Rounded(p.y)});
}

std::string Kind(const CharBase& ch) {
    return std::string(KindName(ch.Kind()));
}

}  // namespace

Json HeroStateJson(const HeroMain& hero) {
    Json j;
    const Room* room = hero.Room();
    // The explicit Json(nullptr) gives both arms one type and keeps the key present when there is
    // no room.
    j["room"] = room ? Pair(room->IndexRoom().x, room->IndexRoom().y) : Json(nullptr);
    j["power"] = hero.Power();
    j["status"] = ToString(hero.STTHero());
    j["pos"] = Point(hero.transform().Position());
    j["weapon"] = ToString(hero.WeaponID());
    j["skin"] = ToString(hero.SkinID());
    Json bag = Json::array();
    for (const ItemStack& s : hero.LstItemBag())
        bag.push_back({{"itemID", ToString(s.itemID)}, {"amount", s.amount}});
    j["bag"] = std::move(bag);
    return j;
}

Json LevelStateJson(const LevelGame& level, int levelLoad) {
    Json j;
    j["level"] = level.Level();
    j["levelLoad"] = levelLoad;
    j["codition"] = ToString(level.LevelData().codition);
    Json rooms = Json::array();
    for (const auto& r : level.LstRoom()) {
        const Room* room = r.Get();
        // A link whose room is gone is skipped, so a place in this array need not match LstRoom;
        // "index" identifies the room.
        if (!room) continue;
        Json chars = Json::array();
        for (const auto& c : room->LstCharBase()) {
            if (const CharBase* ch = c.Get()) {
                chars.push_back(
                    {{"id", ToString(ch->CharID())}, {"kind", Kind(*ch)}, {"power", ch->Power()}});
            }
        }
        rooms.push_back({{"index", Pair(room->IndexRoom().x, room->IndexRoom().y)},
                         {"type", ToString(room->Type())},
                         {"pos", Point(room->transform().Position())},
                         {"unlocked", room->IsUnLock()},
                         {"active", room->gameObject().ActiveInHierarchy()},
                         {"chars", std::move(chars)}});
    }
    j["rooms"] = std::move(rooms);
    return j;
}

}  // namespace game
