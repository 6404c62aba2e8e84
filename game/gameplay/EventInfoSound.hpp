#pragma once
// EventInfoSound: the sounds one named animation event may make.

#include <string>
#include <vector>

#include "game/gameplay/GameSound.hpp"

namespace game {

/// A plain record of a sound table: an event name and the sounds to pick from when it fires.
struct EventInfoSound {
    const std::string& NameEvent() const { return nameEvent; }
    /// One of `sounds`, chosen uniformly at random; none when there are none.
    const GameSound* GetSound() const;

    std::string nameEvent;
    std::vector<GameSound> sounds;
};

}  // namespace game
