#pragma once
// UIAnchorPosition: a transition of a UI object's anchored position.

#include "engine/object/Math.hpp"
#include "engine/object/Ref.hpp"
#include "game/ui/UITransition.hpp"

namespace engine {
class RectTransform;
}

namespace game {

/// Moves its target's anchored position (this object's rect transform unless another object is named) from
/// `from` to `to`, on whole units with `snapping`.
class UIAnchorPosition : public UITransition {
public:
    engine::Ref<engine::RectTransform> target;
    engine::Vec2 from;
    engine::Vec2 to;
    bool snapping = false;

    bool HasTarget() const override { return static_cast<bool>(target); }
    void ResetState() override;
    void DoTransition(std::function<void()> onCompleted) override;
    /// Authoring: the target's anchored position as it is now becomes the start or the end state.
    void CopyStartState();
    void CopyFinishState();

protected:
    void SetTargetObject(engine::GameObject& go) override;
};

}  // namespace game
