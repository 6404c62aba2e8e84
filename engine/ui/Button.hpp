#pragma once
// Button: a pressable that calls its listeners when clicked.

#include "engine/ui/Selectable.hpp"
#include "engine/ui/UIEvent.hpp"

namespace engine {

/// Clicked by a press and a release on it (see Selectable), or by `Click()` from code and scripts.
class Button : public Selectable {
public:
    UIEvent<> onClick;

    /// Calls the listeners, as a click does, when the button is active, enabled and interactable; false if
    /// not.
    bool Click();

    void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace engine
