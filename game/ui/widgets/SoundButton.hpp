#pragma once
// SoundButton: the click sound of a button.

#include "engine/object/Component.hpp"
#include "engine/object/Ref.hpp"

namespace engine {
class Button;
}

namespace game {

/// On a button's object: every click plays the sound manager's button sound (when sounds are on).
class SoundButton : public engine::Component {
public:
    engine::Ref<engine::Button> btn_Btn;

protected:
    void Awake() override;
};

}  // namespace game
