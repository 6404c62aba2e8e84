/*
 * Picks one of a screen's tracks and passes it to the sound manager.
 */
#include "game/ui/FrameMusic.hpp"

#include <random>

#include "game/core/Extentions.hpp"
#include "game/core/SoundManager.hpp"

namespace game {

namespace {
constexpr float SCREEN_MUSIC_FADE = 0.5f;
}

void PlayRandomMusic(const std::vector<engine::AudioClipPtr>& tracks, float volumeScale) {
    if (tracks.empty()) return;
    // Both bounds are inclusive; the empty check above keeps `size() - 1` from wrapping around.
    std::uniform_int_distribution<size_t> pick(0, tracks.size() - 1);
    const engine::AudioClipPtr& clip = tracks[pick(Extentions::Rng())];
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayMusic(clip, volumeScale, true, SCREEN_MUSIC_FADE);
}

}  // namespace game
