#pragma once
// SoundAnimSp: a skeleton's table from animation event names to sounds.

#include <vector>

#include "engine/object/Component.hpp"
#include "game/gameplay/EventInfoSound.hpp"

namespace engine {
struct SkeletonEvent;
}

namespace game {

/// Sits beside a puppet; the puppet asks it which sound an animation event makes.
class SoundAnimSp : public engine::Component {
public:
    /// The sound of the first entry whose name equals the event's (exact, case-sensitive); none when no
    /// entry has the name or that entry has no sounds. The pointer is valid until the table changes.
    const GameSound* GetSound(const engine::SkeletonEvent& evt) const;

    std::vector<EventInfoSound> lstEventInfoSoud;

    /// The hero's usual table: each hit event with the sound of its weapon, the block and the throw.
    static std::vector<EventInfoSound> HeroTable();
    /// The enemies' usual table: their strike ("scratch") and their finishing blow ("throb").
    static std::vector<EventInfoSound> EnemyTable();
};

}  // namespace game
