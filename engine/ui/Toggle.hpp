#pragma once
// Toggle: a pressable with an on/off state (check boxes, switches).

#include <string>

#include "engine/object/Ref.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UIEvent.hpp"

namespace engine {

class Graphic;

/// A click flips `IsOn` and tells `onValueChanged`. `graphic` (the check mark) is drawn only while on.
class Toggle : public Selectable {
public:
    Ref<Graphic> graphic;
    /// An authored check mark: the path of its object below the toggle's ("Background/Checkmark"), found when
    /// the toggle wakes, after the whole template is built.
    std::string graphicPath;
    UIEvent<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    /// Changes the state; the listeners hear of a change (not of setting the same state again).
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEventData& e) override;

protected:
    void Awake() override;

private:
    void ShowState();

    bool isOn_ = true;
};

}  // namespace engine
