#include "game/rules/Encounter.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game::rules {
namespace {

int Clamp(std::int64_t v) {
    return static_cast<int>(
        std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

int SaturatingAdd(int a, int b) {
    return Clamp(std::int64_t{a} + b);
}
// Two 32-bit factors always fit in 64 bits, so the exact product can be cut afterwards.
int SaturatingMul(int a, int b) {
    return Clamp(std::int64_t{a} * b);
}

int AddedPower(int power, int add) {
    return std::max(0, SaturatingAdd(power, add));
}

int MultipliedPower(int power, int mutible) {
    if (mutible >= 1) return SaturatingMul(power, mutible);
    if (mutible == 0) return power;
    // The divisor is at least 1, so the rounded-up quotient never grows past the power's own magnitude.
    return static_cast<int>(std::ceil(static_cast<double>(power) / -static_cast<double>(mutible)));
}

Encounter Meet(int heroPower, const CharRule& rule, int charPower) {
    switch (rule.kind) {
        case CharKind::ENEMY:
        case CharKind::BOSS:
            if (!Beats(heroPower, charPower)) return {Outcome::FIGHT_LOST, heroPower};
            return {Outcome::FIGHT_WON, AddedPower(heroPower, charPower)};
        case CharKind::WEAPON:
            return {Outcome::WEAPON_TAKEN, AddedPower(heroPower, charPower)};
        case CharKind::HARMFUL:
            if (rule.mutible) return {Outcome::MULTIPLIED, MultipliedPower(heroPower, charPower)};
            return {Outcome::ADDED, AddedPower(heroPower, charPower)};
        case CharKind::CHAR:
        case CharKind::HERO:
            break;
    }
    return {Outcome::NOTHING, heroPower};
}

}  // namespace game::rules
