/*
 * Drives a label from a tween that runs from the full number of seconds to 0 and hands each value
 * to Write. `tween` holds the one running count: Show and OnDisable both kill it first, so two
 * counts do not write to the same label.
 */
#include "game/ui/widgets/CountDown.hpp"

#include <algorithm>
#include <climits>
#include <utility>

#include "engine/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/platform/Log.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/Extentions.hpp"
#include "game/ui/NamedChild.hpp"

namespace game {

void CountDown::Awake() {
    if (!txt_Text) txt_Text = engine::Ref<engine::Text>(GetComponent<engine::Text>());
    if (!txt_Text) txt_Text = FindNamed<engine::Text>(gameObject(), "txt_Text");
}

void CountDown::OnDisable() {
    Extentions::CheckKillTween(tween, false);
}

void CountDown::Show(engine::TimeSpan time, std::function<void()> callBack) {
    engine::Log::Info("[CountDown] Show");
    Extentions::CheckKillTween(tween, false);
    // Clamped before the narrowing: -5 seconds gives 0, and a span beyond INT_MAX stops there
    // instead of overflowing.
    const int seconds = static_cast<int>(std::clamp<int64_t>(time.TotalSeconds(), 0, INT_MAX));
    // No count is -1, so the first Write goes through even when the new start equals the number
    // last shown.
    shown = -1;
    Write(seconds);
    if (seconds == 0) {
        if (callBack) callBack();
        return;
    }
    engine::Ref<CountDown> self(this);
    // The duration equals the start value and the ease is linear, so the count falls by one each
    // second: a count of 90 stands at about 45 after 45 seconds.
    tween = engine::Engine::Current()
                .Tweens()
                .To<int>([seconds] { return seconds; },
                         [self](int value) {
                             if (self) self->Write(value);
                         },
                         0, static_cast<float>(seconds))
                .SetEase(engine::Ease::Linear)
                .SetUpdate(true)
                .SetTarget(engine::Ref<engine::Object>(this));
    if (callBack) tween.OnComplete(std::move(callBack));
}

void CountDown::Write(int seconds) {
    // Once per second, not once per frame: the label's text is what changes.
    if (seconds == shown) return;
    shown = seconds;
    const std::string text = Extentions::GetHoursBySeconds(seconds);
    // An empty text leaves the label as it was.
    if (engine::Text* label = txt_Text.Get(); label && !text.empty()) label->text = text;
}

}  // namespace game
