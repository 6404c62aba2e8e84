/*
 * Puts a number or a text on a world TextMesh, either at once or through a tween that counts up or
 * down to the target. Both Show overloads and TurnOnOff begin with TakeColours, so the label can
 * be used before Awake has run. A smooth count leaves cur_int alone until Settle stores the
 * target, so cur_int is the last settled value and the start of the next count. One tween handle
 * is shared by counting, hiding, disabling and destroying.
 */
#include "game/gameplay/TextNumber.hpp"

#include <algorithm>
#include <cstdint>

#include "engine/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/tween/TweenManager.hpp"
#include "game/core/Extentions.hpp"

namespace game {

std::string TextNumber::FormatNumber(int number) {
    // In 64 bits, so that the magnitude of INT_MIN is representable.
    const std::int64_t value = number;
    std::uint64_t magnitude = static_cast<std::uint64_t>(value < 0 ? -value : value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (value < 0) out.push_back('-');
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever a multiple of three digits is left: for "1234" at i = 1 three
        // remain, giving "1,234". The i > 0 test keeps "123" from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

void TextNumber::Awake() {
    TakeColours();
}

void TextNumber::TakeColours() {
    // The flag is set only once a mesh was found, so a label without one tries again at the next
    // call.
    if (coloursTaken) return;
    if (!txtNumber)
        txtNumber =
            engine::Ref<engine::TextMesh>(gameObject().GetComponentInChildren<engine::TextMesh>(true));
    if (engine::TextMesh* text = txtNumber.Get()) {
        coloursTaken = true;
        colorDisplay = text->color;
        colorDisplay.a = 1.0f;
        colorUndisplay = colorDisplay;
        colorUndisplay.a = 0.0f;
    }
}

void TextNumber::SetText(std::string text) {
    if (engine::TextMesh* mesh = txtNumber.Get()) mesh->text = std::move(text);
}

// The end of a smooth count. The number, the text and the hiding on 0 are all done before the
// callback, which therefore sees the label in its final state.
void TextNumber::Settle(int number, const Callback& callback) {
    cur_int = number;
    SetText(FormatNumber(number));
    if (number == 0) {
        if (engine::TextMesh* mesh = txtNumber.Get()) mesh->gameObject().SetActive(false);
    }
    if (callback) callback();
}

void TextNumber::Show(int number, bool smooth, float time, Callback callback) {
    TakeColours();
    if (!smooth) {
        cur_int = number;
        SetText(FormatNumber(number));
        if (callback) callback();
        return;
    }
    // The running count lands first, so the new one starts from its target.
    Extentions::CheckKillTween(tween, true);
    engine::Ref<TextNumber> self(this);
    // The getter and the setter share this counter, so the tween reads back what it last wrote
    // while cur_int keeps the old value.
    auto counter = std::make_shared<int>(cur_int);
    tween = engine::Engine::Current()
                .Tweens()
                .To<int>([counter] { return *counter; },
                         [self, counter](int v) {
                             *counter = v;
                             if (TextNumber* t = self.Get()) t->SetText(std::to_string(v));
                         },
                         number, time)
                .SetTarget(engine::Ref<engine::Object>(this))
                .OnComplete([self, number, callback = std::move(callback)] {
                    if (TextNumber* t = self.Get()) t->Settle(number, callback);
                });
}

void TextNumber::Show(std::string_view text, Callback callback) {
    TakeColours();
    // In front: order 1 at least. A label already drawn further in front (over the lock of a room, as the
    // characters' labels are) stays there rather than dropping behind it.
    if (engine::TextMesh* mesh = txtNumber.Get())
        mesh->sortingOrder = std::max(mesh->sortingOrder, TEXT_ORDER);
    // A smooth count after a text starts from 0.
    cur_int = 0;
    SetText(std::string(text));
    if (callback) callback();
}

// A count stopped by hiding does not reach Settle, so cur_int stays at the number settled before
// it.
void TextNumber::TurnOnOff(bool display) {
    TakeColours();
    if (engine::TextMesh* mesh = txtNumber.Get()) mesh->color = display ? colorDisplay : colorUndisplay;
    if (!display) Extentions::CheckKillTween(tween, false);
}

void TextNumber::OnDisable() {
    Extentions::CheckKillTween(tween, false);
}
void TextNumber::OnDestroy() {
    Extentions::CheckKillTween(tween, false);
}

}  // namespace game
