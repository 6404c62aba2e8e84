/*
 * Tracks a press with two flags, one for a pointer that went down here and one for that pointer
 * being over the object, and turns them into a tint or a scale. The pointer callbacks and
 * disabling update the flags, then apply the look at once.
 */
#include "engine/ui/Selectable.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

Graphic* Selectable::Target() {
    if (!targetGraphic) targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
    return targetGraphic.Get();
}

void Selectable::Awake() {
    Target();
}

void Selectable::ApplyLook() {
    const bool pressed = IsPressed();
    Graphic* target = Target();
    const bool tint = transition == SelectableTransition::ColorTint;
    // Tint and scale are both set on each call, so changing the transition clears what the
    // previous one left.
    if (target)
        target->SetStateTint(!tint               ? Color::White()
                             : !IsInteractable() ? disabledColor
                             : pressed           ? pressedColor
                                                 : normalColor);
    if (auto* rect = GetComponent<RectTransform>())
        rect->SetVisualScale(transition == SelectableTransition::Scale && pressed ? pressedScale : 1.0f);
}

void Selectable::OnPointerDown(const PointerEventData&) {
    // A press that starts while not interactable stays unpressed, even if the flag changes before
    // the release.
    pressed_ = IsInteractable();
    over_ = true;
    ApplyLook();
}

void Selectable::OnPointerHover(const PointerEventData&, bool over) {
    over_ = over;
    ApplyLook();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pressed_ = over_ = false;
    ApplyLook();
}

void Selectable::OnDisable() {
    pressed_ = over_ = false;
    ApplyLook();
}

}  // namespace engine
