/*
 * Puts a line of text on one label and lifts it with a tween. Text arrives by a published event,
 * looked up by id in the text table, or by a direct call, and both end in Show. The tween handle
 * is shared: Start reads it to see whether a notice is rising, while Show and OnDisable use it to
 * cut one short.
 */
#include "game/ui/TextNotify.hpp"

#include "engine/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/platform/Log.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/Extentions.hpp"
#include "game/core/NoticeText.hpp"
#include "game/core/TextTable.hpp"
#include "game/ui/NamedChild.hpp"

namespace game {

void TextNotify::OnAwake() {
    if (!txt_Notify) txt_Notify = FindNamed<engine::Text>(gameObject(), "txt_Notify");
}

void TextNotify::Start() {
    // A notice published in the frame the scene was built in is already rising: leave it.
    if (tween.IsActive()) return;
    if (engine::Text* label = txt_Notify.Get()) label->gameObject().SetActive(false);
}

// Paired with the removal in OnDisable, so published notices arrive only while this is enabled.
void TextNotify::OnEnable() {
    EventDispatcher::AddListener(this, &TextNotify::OnNotice);
}

void TextNotify::OnDisable() {
    EventDispatcher::RemoveListener(this, &TextNotify::OnNotice);
    Extentions::CheckKillTween(tween, false);
}

void TextNotify::OnNotice(const EventKey::Notice& notice) {
    Show(TextTable::Get(notice.id));
}

void TextNotify::Show(std::string_view text) {
    // Recorded and logged before the label is looked up, so LastText is right even without a
    // label.
    lastText = std::string(text);
    engine::Log::Info("[TextNotify] " + lastText);
    engine::Text* label = txt_Notify.Get();
    if (!label) return;
    label->rectTransform().SetAnchoredPosition({0, 0});
    label->gameObject().SetActive(true);
    label->text = lastText;
    // Left running, the earlier tween would go on writing y, and its completion would hide the new
    // notice midway.
    Extentions::CheckKillTween(tween, false);
    // The rise moves the label's local y alone (the layout takes the move as its anchored position).
    engine::Ref<engine::Text> target(label);
    tween = engine::Engine::Current()
                .Tweens()
                .To<float>([target] { return target ? target->transform().LocalPosition().y : 0.0f; },
                           [target](float y) {
                               // The reference is asked again at each step, since the label may go
                               // while the tween runs.
                               if (engine::Text* t = target.Get()) {
                                   engine::Vec3 at = t->transform().LocalPosition();
                                   at.y = y;
                                   t->transform().SetLocalPosition(at);
                               }
                           },
                           hightMore, timeDisapear)
                .SetEase(engine::Ease::OutQuint)
                .SetTarget(engine::Ref<engine::Object>(label))
                .OnComplete([target] {
                    if (engine::Text* t = target.Get()) t->gameObject().SetActive(false);
                });
}

void TextNotify::ShowDemo() {
    Show(TextTable::Get(NoticeText::DEMO));
}

}  // namespace game
