/*
 * Turns tutorial identifiers into names and names back into identifiers, both through the one
 * table below.
 */
#include "game/ui/tutorial/TutorialID.hpp"

#include <array>

#include "game/core/EnumNames.hpp"

namespace game {

namespace {

// A new identifier needs its own row and a larger count; more rows than the count do not compile.
constexpr std::array<detail::EnumName<TutorialID>, 7> NAMES{{
    {TutorialID::NONE, "NONE"},
    {TutorialID::START, "START"},
    {TutorialID::LEVEL0, "LEVEL0"},
    {TutorialID::LEVEL1, "LEVEL1"},
    {TutorialID::LEVEL2, "LEVEL2"},
    {TutorialID::SKIN, "SKIN"},
    {TutorialID::USEWEAPON, "USEWEAPON"},
}};

}  // namespace

std::string ToString(TutorialID id) {
    return detail::EnumToString<TutorialID>(NAMES, id);
}

std::optional<TutorialID> ParseTutorialID(std::string_view name) {
    return detail::ParseEnumName<TutorialID>(NAMES, name);
}

}  // namespace game
