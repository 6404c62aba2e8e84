#pragma once
// TextNumber: the power label above a character: a number that can count smoothly to a new value.

#include <functional>
#include <string>
#include <string_view>

#include "engine/object/Component.hpp"
#include "engine/object/Math.hpp"
#include "engine/object/Ref.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {
class TextMesh;
}

namespace game {

/// Sits on the label's object; the text itself is a world TextMesh on a child, which a count that ends on 0
/// hides (and nothing shows again).
class TextNumber : public engine::Component {
public:
    using Callback = std::function<void()>;

    /// "#,##0": thousands grouped with commas, "-1,234" for negatives (INT_MIN included).
    static std::string FormatNumber(int number);

    // Authored; without it, the first TextMesh below the label when it wakes.
    engine::Ref<engine::TextMesh> txtNumber;

    engine::TextMesh* TxtNumber() const { return txtNumber.Get(); }
    /// The number the label last settled on; 0 after a text was shown.
    int CurInt() const { return cur_int; }
    bool IsCounting() const { return tween.IsActive(); }

    /// Without `smooth`: the grouped number at once. With it: a running count first completes, then the label
    /// counts from where it settled to `number` over `time` seconds, showing plain digits on the way and the
    /// grouped number at the end; a count that ends on 0 hides the text. `callback` runs when it settles.
    void Show(int number, bool smooth, float time, Callback callback);
    /// The sorting order a text label is drawn in front with, at least.
    static constexpr int TEXT_ORDER = 1;

    /// A text instead of a number, drawn in front: sorting order TEXT_ORDER, or the label's own when that is
    /// further in front already.
    void Show(std::string_view text, Callback callback);
    /// Shows (full alpha) or hides (alpha 0) the label; hiding also stops a count where it is.
    void TurnOnOff(bool display);

protected:
    /// Takes the label's colour, with alpha 1, as the shown colour.
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// Once: from Awake, or from the first call when a construction scope still holds Awake back.
    void TakeColours();
    void SetText(std::string text);
    void Settle(int number, const Callback& callback);

    int cur_int = 0;
    engine::Tween tween;
    engine::Color colorDisplay;
    engine::Color colorUndisplay;
    bool coloursTaken = false;
};

}  // namespace game
