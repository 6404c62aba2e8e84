#pragma once
// LevelWinCodition: what ends a level in victory.

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// Victory when no living enemy (bosses included) is left, or when no living boss is left.
enum class LevelWinCodition : int {
    KILLALLENEMY = 0,
    KILLBOSS = 1,
};

std::string ToString(LevelWinCodition codition);
std::optional<LevelWinCodition> ParseLevelWinCodition(std::string_view name);
bool IsDefined(LevelWinCodition codition);

}  // namespace game
