#pragma once
// Display2Obj: a two-state toggle that shows one of two objects and reports each flip.

#include <functional>

#include "engine/object/Component.hpp"
#include "engine/object/Ref.hpp"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

/// `objOn` is shown exactly when on, `objOff` exactly when off; a click on `btn_OnSelect` flips the state
/// and calls `callBack` with the new one. The settings screen has one for sound, music and vibration. Links
/// not set when it wakes are taken from the children named like the fields.
class Display2Obj : public engine::Component {
public:
    using Callback = std::function<void(bool)>;

    void Init(Callback callBack) { this->callBack = std::move(callBack); }
    void Show(bool OnStatus) { SetUpByStatus(OnStatus); }
    void SetUpByStatus(bool IsOn);
    void OnClick();

    engine::Ref<engine::GameObject> objOn;
    engine::Ref<engine::GameObject> objOff;
    engine::Ref<engine::Button> btn_OnSelect;
    bool IsOn = false;
    Callback callBack;

protected:
    void Awake() override;
};

}  // namespace game
