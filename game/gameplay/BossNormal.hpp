#pragma once
// BossNormal: the boss of a level: beaten, it stays where its fight left it.

#include "game/gameplay/EnemyNormal.hpp"

namespace game {

/// An enemy that decides a KILLBOSS level; its death is counted but neither faded nor destroyed.
class BossNormal : public EnemyNormal {
public:
    static constexpr CharKind KIND = CharKind::BOSS;
    static constexpr bool IsKind(CharKind kind) { return kind == KIND; }
    CharKind Kind() const override { return KIND; }
    /// Publishes the KILL quest event, is dead, then `callback`.
    void Die(Callback callback) override;
};

}  // namespace game
