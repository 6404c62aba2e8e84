#pragma once
// Encounter: the power arithmetic of the game and what meeting one character does to the hero. All of it
// saturates at the 32-bit range: a sum or product past INT_MAX stays INT_MAX (and past INT_MIN stays
// INT_MIN).

#include <cstdint>

#include "game/rules/CharKind.hpp"

namespace game::rules {

int SaturatingAdd(int a, int b);
int SaturatingMul(int a, int b);

/// An add, a weapon's bonus or a beaten enemy's power: max(0, power + add).
int AddedPower(int power, int add);
/// A multiply object: `mutible` >= 1 multiplies; below, the power is divided by -`mutible` and rounded up,
/// with no lower bound. A factor of 0 (never authored) leaves the power as it is.
int MultipliedPower(int power, int mutible);
/// The hero wins a fight only with strictly more power: a tie is a defeat.
constexpr bool Beats(int heroPower, int enemyPower) {
    return enemyPower < heroPower;
}

/// How meeting a character went.
enum class Outcome : std::uint8_t {
    NOTHING,       // a character the rules do nothing with; it stays in its room
    FIGHT_WON,     // the enemy leaves its room and its power is the hero's
    FIGHT_LOST,    // the level is lost (until a revive)
    WEAPON_TAKEN,  // the hero holds the weapon, it goes into the bag, and its power is added
    WEAPON_LEFT,   // a weapon that needs an ad whose ad was not watched: nothing changes, it stays first
    ADDED,         // a harmful object added its power (a trap's is negative)
    MULTIPLIED,    // a harmful object multiplied or divided
};

/// The outcome and the hero's power after it.
struct Encounter {
    Outcome outcome = Outcome::NOTHING;
    int power = 0;

    /// The character is done with and leaves its room.
    bool Resolved() const {
        return outcome == Outcome::FIGHT_WON || outcome == Outcome::WEAPON_TAKEN ||
               outcome == Outcome::ADDED || outcome == Outcome::MULTIPLIED;
    }
    bool operator==(const Encounter&) const = default;
};

/// Meeting a character of `rule` and `charPower` with `heroPower`. A weapon that needs an ad is taken here as
/// if the ad was watched: asking for it is the caller's part.
Encounter Meet(int heroPower, const CharRule& rule, int charPower);

}  // namespace game::rules
