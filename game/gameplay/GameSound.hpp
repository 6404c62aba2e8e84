#pragma once
// GameSound: one clip of a sound table with the volume it is played at.

#include "engine/audio/AudioClip.hpp"

namespace game {

/// A plain record: the clip (may be null, which plays nothing) and its volume scale.
struct GameSound {
    GameSound() = default;
    GameSound(engine::AudioClipPtr audioClip, float volume = 1)
        : audioClip(std::move(audioClip)), volume(volume) {}

    const engine::AudioClipPtr& AudioClip() const { return audioClip; }
    float Volume() const { return volume; }

    engine::AudioClipPtr audioClip;
    float volume = 1;
};

}  // namespace game
