/*
 * Plays the power-gain clip through the sound manager, staying silent when no manager exists.
 */
#include "game/gameplay/HeroSound.hpp"

#include "game/core/SoundManager.hpp"

namespace game {

void HeroSound::PlaySoundAddPower() {
    if (SoundManager* manager = SoundManager::Instance()) manager->PlaySound(tingTing, 1);
}

}  // namespace game
