/*
 * Hooks a listener onto its button in Awake and looks up the sound manager at each click, so
 * having none just means silence.
 */
#include "game/ui/widgets/SoundButton.hpp"

#include "engine/ui/Button.hpp"
#include "game/core/SoundManager.hpp"

namespace game {

void SoundButton::Awake() {
    if (!btn_Btn) btn_Btn = engine::Ref<engine::Button>(GetComponent<engine::Button>());
    if (engine::Button* button = btn_Btn.Get())
        button->onClick.AddListener([] {
            if (SoundManager* sound = SoundManager::Find()) sound->SoundButton();
        });
}

}  // namespace game
