#pragma once
// PlayRandomMusic: the music a screen starts when it is shown.

#include <vector>

#include "engine/audio/AudioClip.hpp"

namespace game {

/// Plays one of `tracks`, picked uniformly at random, as looping music with a 0.5 s fade at `volumeScale`;
/// nothing when the list is empty (the current music goes on) or there is no sound manager.
void PlayRandomMusic(const std::vector<engine::AudioClipPtr>& tracks, float volumeScale);

}  // namespace game
