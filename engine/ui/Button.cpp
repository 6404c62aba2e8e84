/*
 * Pointer clicks and script calls share one path, so both respect `IsInteractable`.
 */
#include "engine/ui/Button.hpp"

namespace engine {

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(const PointerEventData&) {
    Click();
}

}  // namespace engine
