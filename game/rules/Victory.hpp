#pragma once
// Victory: which characters keep a level from being won. A level is won when a handling leaves a room empty
// and no room holds a living character that its condition counts.

#include "game/rules/CharKind.hpp"
#include "game/rules/LevelWinCodition.hpp"

namespace game::rules {

/// KILLBOSS counts the bosses; KILLALLENEMY every enemy, bosses included.
constexpr bool BlocksVictory(LevelWinCodition codition, CharKind kind) {
    return codition == LevelWinCodition::KILLBOSS ? kind == CharKind::BOSS : IsEnemy(kind);
}

}  // namespace game::rules
