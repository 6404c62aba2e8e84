#include "tools/level-solve/Script.hpp"

#include <fmt/format.h>

#include "game/core/CharID.hpp"

namespace levelsolve {

using game::rules::Outcome;

std::string ReplayScript(const game::rules::Castle& castle, int level, const std::vector<Move>& moves) {
    const std::optional<std::vector<Step>> steps = Replay(castle, moves);
    if (!steps) return {};
    // No ad fills: an ad weapon stays where it is, as the solver counts on, and no ad covers the castle.
    std::string script = fmt::format(
        "# The solver's shortest win of level {}, played from a fresh start.\n"
        "ads fill off\nuntil-idle\nexpect level.level {}\n",
        level, level);
    for (const Step& step : *steps) {
        // The camera frames the room the hero is in while the hero is still walking or fighting; a
        // teleport's target comes into view only once it has.
        script += fmt::format(
            "wait 0.3\n# {}\n{}\nuntil-idle\nexpect hero.room [{},{}]\nexpect hero.power {}\n",
            Describe(step), ScriptLine(step.move), step.move.cell.x, step.move.cell.y, step.met.power);
    }
    script += "expect hero.status WIN\n";
    return script;
}

std::string Describe(const Step& step) {
    const std::string who = fmt::format("{} {}", game::ToString(step.id), step.charPower);
    switch (step.met.outcome) {
        case Outcome::FIGHT_WON:
            return fmt::format("{} beaten: {}", who, step.met.power);
        case Outcome::FIGHT_LOST:
            return fmt::format("{} wins the fight", who);
        case Outcome::WEAPON_TAKEN:
            return fmt::format("{} taken: {}", who, step.met.power);
        case Outcome::WEAPON_LEFT:
            return fmt::format("{} needs an ad: left", who);
        case Outcome::ADDED:
        case Outcome::MULTIPLIED:
            return fmt::format("{}: {}", who, step.met.power);
        case Outcome::NOTHING:
            break;
    }
    return step.id == game::CharID::NONE ? "an empty room" : who + " stays";
}

}  // namespace levelsolve
