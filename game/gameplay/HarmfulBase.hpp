#pragma once
// HarmfulBase: an object that adds to, takes from, multiplies or divides the hero's power.

#include "engine/audio/AudioClip.hpp"
#include "game/gameplay/CharBase.hpp"

namespace game {

/// An add (power >= 0), trap (power < 0) or, with `isMutible`, multiply (power >= 2) or divide (power < 2,
/// by the negated power) object. Its label says which: "+5" or "-3", "x3" or ":2"; blue helps, red hurts.
class HarmfulBase : public CharBase {
public:
    static constexpr engine::Color HELP{0, 0, 1, 1};
    static constexpr engine::Color HURT{1, 0, 0, 1};
    static constexpr CharKind KIND = CharKind::HARMFUL;
    static constexpr bool IsKind(CharKind kind) { return kind == KIND; }
    CharKind Kind() const override { return KIND; }
    CharRule Rule() const override { return {KIND, isMutible}; }

    // Authored.
    bool isMutible = false;
    engine::AudioClipPtr soundDown;
    engine::AudioClipPtr soundUp;

    bool IsMutible() const { return isMutible; }
    /// The power given to the last Show.
    int Powerr() const { return powerr; }

    /// CharBase::Show, then the label's text and colour for the kind of object.
    void Show(game::Room* room, int power) override;
    /// Its sound (down for a negative power), then it is hidden and leaves its room's list.
    void Harmful();

private:
    int powerr = 0;
};

}  // namespace game
