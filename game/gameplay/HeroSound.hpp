#pragma once
// HeroSound: the hero's own sounds outside the fight events.

#include "engine/audio/AudioClip.hpp"
#include "engine/object/Component.hpp"

namespace game {

/// On the hero. Only the power gain makes a sound; win, lose and taking an item stay silent here (their
/// sounds come from the result screens and the weapon itself).
class HeroSound : public engine::Component {
public:
    /// `tingTing` at volume 1.
    void PlaySoundAddPower();
    void PlaySoundWin() {}
    void PlaySoundLose() {}
    void PlaySoundGetItem() {}

    engine::AudioClipPtr hr_Win;
    engine::AudioClipPtr hr_Lose;
    engine::AudioClipPtr tingTing;
};

}  // namespace game
