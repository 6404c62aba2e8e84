/*
 * On waking, fills unset links from the children and hooks the button; after that each click goes
 * through OnClick, which flips the state, swaps the two objects and then reports.
 */
#include "game/gameplay/Display2Obj.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/ui/Button.hpp"

namespace game {

void Display2Obj::Awake() {
    engine::Transform& self = transform();
    if (!objOn)
        if (engine::Transform* t = self.Find("objOn"))
            objOn = engine::Ref<engine::GameObject>(&t->gameObject());
    if (!objOff)
        if (engine::Transform* t = self.Find("objOff"))
            objOff = engine::Ref<engine::GameObject>(&t->gameObject());
    if (!btn_OnSelect)
        if (engine::Transform* t = self.Find("btn_OnSelect"))
            btn_OnSelect = engine::Ref<engine::Button>(t->gameObject().GetComponent<engine::Button>());
    if (engine::Button* button = btn_OnSelect.Get()) {
        // The listener looks the toggle up through a Ref on each click, so a click after the
        // toggle is gone does nothing.
        const engine::Ref<Display2Obj> self(this);
        button->onClick.AddListener([self] {
            if (Display2Obj* toggle = self.Get()) toggle->OnClick();
        });
    }
}

void Display2Obj::SetUpByStatus(bool on) {
    IsOn = on;
    if (engine::GameObject* go = objOn.Get()) go->SetActive(on);
    if (engine::GameObject* go = objOff.Get()) go->SetActive(!on);
}

void Display2Obj::OnClick() {
    SetUpByStatus(!IsOn);
    // Runs last, so the callback finds the new state already shown; SetUpByStatus alone never
    // reports.
    if (callBack) callBack(IsOn);
}

}  // namespace game
