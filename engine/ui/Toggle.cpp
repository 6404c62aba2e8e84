/*
 * Keeps an on/off state, shows it by enabling or disabling the mark, and flips it on a click.
 */
#include "engine/ui/Toggle.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

void Toggle::Awake() {
    Selectable::Awake();
    if (!graphic && !graphicPath.empty())
        if (Transform* t = transform().Find(graphicPath))
            graphic = Ref<Graphic>(t->gameObject().GetComponent<Graphic>());
    ShowState();
}

void Toggle::ShowState() {
    if (Graphic* mark = graphic.Get()) mark->SetEnabled(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowState();
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    // The state and the mark change before the listeners run, so a listener that reads IsOn sees
    // the new value.
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace engine
