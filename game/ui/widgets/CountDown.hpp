#pragma once
// CountDown: a label counting whole seconds down to zero as "HH:MM:SS" (the spin and daily timers).

#include <functional>

#include "engine/object/Component.hpp"
#include "engine/object/Ref.hpp"
#include "engine/platform/TimeSpan.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {
class Text;
}

namespace game {

/// `txt_Text` is the label of this object, or the one named "txt_Text" below it, unless set. The count runs
/// on real time (a wall-clock wait) and dies with the object's activation, without its callback.
class CountDown : public engine::Component {
public:
    engine::Ref<engine::Text> txt_Text;
    engine::Tween tween;

    /// Counts the whole seconds of `time` (truncated; below zero counts as zero) down to 0 over as many
    /// seconds, linearly, replacing a running count; `callBack` when the count ends. Zero seconds write
    /// "00:00:00" and call back at once.
    void Show(engine::TimeSpan time, std::function<void()> callBack = {});

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Write(int seconds);
    int shown = -1;
};

}  // namespace game
