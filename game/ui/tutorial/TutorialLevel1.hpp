#pragma once
// TutorialLevel1: the second level points at the zoom button over a dimmed screen.

#include "engine/object/Ref.hpp"
#include "game/core/EventKey.hpp"
#include "game/ui/tutorial/Tutorial.hpp"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class PointHand;

/// A dim panel covers the screen; the HUD's zoom button is lifted above it and the hand taps on it. The
/// first press of that button, or the hero entering a room first, ends it (the button still does its own
/// job on that press).
class TutorialLevel1 : public Tutorial {
public:
    // Authored (objects of those names below the tutorial when not set).
    engine::Ref<PointHand> pointHand;
    engine::Ref<engine::GameObject> txt_Guide;  // the guide's panel; its text is authored
    engine::Ref<engine::GameObject> backGround;
    /// The HUD's zoom button, taken when shown.
    engine::Ref<engine::Button> buttonZoom;

    void Show(Callback callBack) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void OnHeroChangeRoom(const EventKey::EventHeroChangeRoom& e);
    void OnClickZoom();
    void End();
    void ReleaseButton();

    int zoomListener = -1;
};

}  // namespace game
