#pragma once
// UITransition: one effect of a UI animation (a scale or a position tween), with its delay, length and ease.

#include <functional>
#include <optional>
#include <string>

#include "engine/object/Component.hpp"
#include "engine/tween/AnimationCurve.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {
class GameObject;
}

namespace game {

/// Base of the effects an animation runs together. A subclass puts its target in its start state
/// (`ResetState`) and tweens it to its end state (`DoTransition`), keeping the running tween. A transition
/// without a target (a name the frame lacks, or an object gone) is finished at once: the animation's
/// completion never waits for it, so a hide always ends.
class UITransition : public engine::Component {
public:
    // Authored.
    float delay = 0;
    float duration = 0.5f;
    engine::Ease ease = engine::Ease::Linear;
    /// An authored curve used instead of `ease` when set.
    std::optional<engine::AnimationCurve> curve;
    /// Name of the target object, looked for in the frame this transition belongs to; empty: this object.
    std::string targetName;

    float Duration() const { return duration; }
    float Delay() const { return delay; }
    engine::Ease Ease() const { return ease; }
    float TotalDuration() const { return duration + delay; }
    /// The running tween, or an inactive handle.
    engine::Tween Tween() const { return tween; }
    /// Whether there is an object to animate.
    virtual bool HasTarget() const = 0;

    /// Kills the running tween where it is, without completion.
    void Stop();
    /// Puts the target in the start state and kills the tween.
    virtual void ResetState() = 0;
    /// From the start state to the end state after `delay`; `onCompleted` (may be empty) when the tween ends,
    /// or at once without a target.
    virtual void DoTransition(std::function<void()> onCompleted) = 0;

protected:
    void Awake() override;
    /// The target was found (or is this object): the subclass takes it if it can.
    virtual void SetTargetObject(engine::GameObject& target) = 0;
    /// Applies delay and ease to a new tween, keeps it and hands it back.
    engine::Tween Keep(engine::Tween started, std::function<void()> onCompleted);

    engine::Tween tween;
};

/// Orders transitions by total duration, longest first.
struct UITransitionComparer {
    /// Negative when x goes first: y's total compared with x's.
    int Compare(const UITransition& x, const UITransition& y) const;
};

}  // namespace game
