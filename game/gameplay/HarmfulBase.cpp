/*
 * Labels an object that changes the hero's power and retires it once used. Show must come before
 * Harmful, because it stores the power whose sign picks the sound.
 */
#include "game/gameplay/HarmfulBase.hpp"

#include <cstdint>

#include <fmt/format.h>

#include "engine/object/GameObject.hpp"
#include "engine/render/TextMesh.hpp"
#include "game/core/SoundManager.hpp"
#include "game/gameplay/Room.hpp"
#include "game/gameplay/TextNumber.hpp"

namespace game {

void HarmfulBase::Show(game::Room* room, int power) {
    CharBase::Show(room, power);
    if (TextNumber* label = txtPower.Get()) {
        engine::TextMesh* text = label->TxtNumber();
        auto paint = [&](engine::Color color) {
            if (text) text->color = color;
        };
        auto write = [&](std::string value) {
            if (text) text->text = std::move(value);
        };
        // A negative power gets only its colour here; the text stays as CharBase::Show left it.
        if (power < 0) {
            paint(HURT);
        } else {
            write(fmt::format("+{}", power));
            paint(HELP);
        }
        // Replaces the text and colour chosen above: a power of 3 turns from "+3" into "x3", and
        // -2 becomes ":2" in red.
        if (isMutible) {
            if (power >= 2) {
                write(fmt::format("x{}", power));
                paint(HELP);
            } else {
                // Negated in 64 bits: a divisor of INT_MIN reads as its true magnitude.
                write(fmt::format(":{}", -std::int64_t{power}));
                paint(HURT);
            }
        }
    }
    // Stored outside the label block, so an object without a label still has its power.
    powerr = power;
}

// The object is hidden and taken off its room's list, not destroyed here.
void HarmfulBase::Harmful() {
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlaySound(powerr < 0 ? soundDown : soundUp, 1.0f);
    gameObject().SetActive(false);
    if (game::Room* r = Room()) r->RemoveChase(*this);
}

}  // namespace game
