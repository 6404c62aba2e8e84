#pragma once
// UIScale: a transition of a UI object's local scale.

#include "engine/object/Math.hpp"
#include "engine/object/Ref.hpp"
#include "game/ui/UITransition.hpp"

namespace game {

/// Scales its target (this object unless another is named) from `from` to `to`.
class UIScale : public UITransition {
public:
    engine::Ref<engine::GameObject> target;
    engine::Vec3 from = engine::Vec3::One();
    engine::Vec3 to = engine::Vec3::One();

    bool HasTarget() const override { return static_cast<bool>(target); }
    void ResetState() override;
    void DoTransition(std::function<void()> onCompleted) override;
    /// Authoring: the target's scale as it is now becomes the start or the end state.
    void CopyStartState();
    void CopyFinishState();

protected:
    void SetTargetObject(engine::GameObject& go) override;
};

}  // namespace game
