#pragma once
// EnemyNormal: an enemy in a room: its skeleton, its animation family and its death.

#include <functional>
#include <string>
#include <string_view>

#include "engine/object/Ref.hpp"
#include "game/gameplay/CharBase.hpp"
#include "game/gameplay/PuppetBase.hpp"

namespace game {

class EnemyPuppet;

/// An enemy (bosses derive from it). A beaten enemy fades out and is destroyed.
class EnemyNormal : public CharBase {
public:
    using Callback = std::function<void()>;
    static constexpr CharKind KIND = CharKind::ENEMY;
    /// Bosses are enemies too.
    static constexpr bool IsKind(CharKind kind) { return IsEnemy(kind); }
    CharKind Kind() const override { return KIND; }

    // Authored.
    engine::Ref<EnemyPuppet> e_puppet;
    std::string typeAni;  // the animation family its fights are named after ("enemy0")

    bool IsDead() const { return isDead; }
    EnemyPuppet* E_Puppet() const { return e_puppet.Get(); }

    /// Publishes the KILL quest event, fades the skeleton out over one second, then is dead and destroyed
    /// and runs `callback`.
    virtual void Die(Callback callback);
    /// Plays one side of a fight: the label hides while the animation runs and comes back at its end unless
    /// `finalDie`; then `callBack`. From then on the body is drawn only inside its room.
    void DoAttack(int trackIndex, std::string_view animationName, bool loop, Callback callBack,
                  PuppetBase::EventCallback eventCallback, float timeScale, float mixDuration, bool finalDie);

    /// Lifts the power label clear of the top of the body (a crowned or armed variant stands taller than
    /// its family's label point), as far as the room's ceiling allows. The puppet calls it once its skin is
    /// complete.
    void KeepLabelAboveBody();

protected:
    bool isDead = false;
};

}  // namespace game
