/*
 * Draws a random sound and returns a pointer into `sounds`, valid until that vector changes.
 */
#include "game/gameplay/EventInfoSound.hpp"

#include <random>

#include "game/core/Extentions.hpp"

namespace game {

const GameSound* EventInfoSound::GetSound() const {
    if (sounds.empty()) return nullptr;
    std::uniform_int_distribution<size_t> pick(0, sounds.size() - 1);
    return &sounds[pick(Extentions::Rng())];
}

}  // namespace game
