#pragma once
// ButtonClose: the close button every popup shares: it hides the frame it belongs to.

#include "engine/object/Component.hpp"
#include "engine/object/Ref.hpp"

namespace engine {
class Button;
}

namespace game {

class FrameBase;

/// On a button's object. When it wakes it finds the nearest frame above it; a click hides that frame (with
/// its hide animation) and then asks for an interstitial at the placement "button_close". (Vector buttons
/// have no picture of their own size, so the button keeps its authored size.)
class ButtonClose : public engine::Component {
public:
    static constexpr const char* PLACEMENT = "button_close";

    engine::Ref<engine::Button> btn_Close;
    engine::Ref<FrameBase> frame;

    /// The click's action.
    void Close();

protected:
    void Awake() override;
};

}  // namespace game
