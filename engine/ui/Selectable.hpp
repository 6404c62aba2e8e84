#pragma once
// Selectable: the base of pressable UI (buttons, toggles): the interactable flag and the pressed look.

#include "engine/object/Component.hpp"
#include "engine/object/Math.hpp"
#include "engine/object/Ref.hpp"
#include "engine/ui/UIPointerHandler.hpp"

namespace engine {

class Graphic;

/// How a pressable shows that it is pressed or not interactable.
enum class SelectableTransition {
    None,
    ColorTint,  // the target graphic is tinted (normal, pressed, disabled colour)
    Scale,      // the object (with its children) is drawn at `pressedScale` while pressed
};

/// Takes presses on its graphics (those of its object and its children). It looks pressed while a pointer
/// that went down on it is over it; a release there clicks. While not interactable it still swallows presses
/// (they do not reach the play field) but neither looks pressed nor clicks. The look changes with the pointer
/// at once; other changes (`interactable`, `transition`) show from the UI's next layout pass, which runs
/// before input and before drawing.
class Selectable : public Component, public UIPointerHandler {
public:
    bool interactable = true;
    SelectableTransition transition = SelectableTransition::ColorTint;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float pressedScale = 0.92f;
    /// The graphic that shows the tint; the graphic on the same object when not set.
    Ref<Graphic> targetGraphic;

    /// Interactable, enabled and active.
    bool IsInteractable() const { return interactable && IsActiveAndEnabled(); }
    /// A pointer that went down on it is held over it.
    bool IsPressed() const { return pressed_ && over_ && IsInteractable(); }
    /// Applies the look for the current state; the layout pass calls it.
    void ApplyLook();

    bool HandlesPress() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerHover(const PointerEventData& e, bool over) override;
    void OnPointerUp(const PointerEventData& e) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Graphic* Target();

    bool pressed_ = false;
    bool over_ = false;
};

}  // namespace engine
