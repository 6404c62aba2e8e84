#pragma once
// CharData: one character that starts in a layout cell (also the level save's character entry).

#include "game/core/CharID.hpp"

namespace game {

/// Which character template to place and its power number: the hero's start power, an enemy's strength, a
/// weapon's bonus, what an add or trap object adds (negative for a trap), or a multiply object's factor.
struct CharData {
    CharID charID = CharID::NONE;
    int power = 0;

    CharData() = default;
    CharData(CharID id, int pow) : charID(id), power(pow) {}
    bool operator==(const CharData&) const = default;
};

}  // namespace game
