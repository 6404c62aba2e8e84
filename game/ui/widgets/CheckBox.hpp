#pragma once
// CheckBox: a selectable box with three looks (checked, unchecked, claimed) and a label; its owner sets them.

#include <functional>

#include "engine/object/Component.hpp"
#include "engine/object/Ref.hpp"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// While active, a click of `btnSelect` calls `OnSelect` with the box (the daily reward's day boxes, say).
/// The objects default to those of the same names below the box ("check", "unCheck", "isClaim",
/// "btnSelect", "txt"); the box's own object serves as the button when it has one and none is named.
class CheckBox : public engine::Component {
public:
    // Set by the owner.
    int id = 0;
    engine::Ref<engine::GameObject> check;
    engine::Ref<engine::GameObject> unCheck;
    engine::Ref<engine::GameObject> isClaim;
    engine::Ref<engine::Button> btnSelect;
    engine::Ref<engine::Text> txt;
    std::function<void(CheckBox&)> OnSelect;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int clickListener = 0;
};

}  // namespace game
