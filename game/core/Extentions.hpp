#pragma once
// Extentions: small helpers used across the game (timer text, number abbreviation, list shuffling, safe text
// setting).

#include <cstddef>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Text;
class Tween;
}  // namespace engine

namespace game::Extentions {

/// Stops `tween` if it is still running; with `OnComplate` it first jumps to its end and runs its completion.
/// Called before starting a new animation on the same target.
void CheckKillTween(const engine::Tween& tween, bool OnComplate);

/// Sets the label's text and answers true; a missing label or an empty content (a missing one included) logs
/// "Fall: text or content == null" and leaves the label as it was.
bool CheckSetString(engine::Text* text, std::string_view content);

/// "HH:MM:SS" of a number of seconds; hours are not capped at 24 (7 days read "168:00:00").
std::string GetHoursBySeconds(int secs);

/// 1999 -> "1K", 2500000 -> "2M", -1500 -> "-2K" (floor, never nearest); below 1000 in magnitude the
/// shortest text that reads back to the same float ("999", "12.5"). Non-finite values read "inf", "-inf",
/// "nan".
std::string AbbreviateNumber(float number);

/// The text after the last '_' ("attack_3" -> "3"), or the whole text when there is none.
std::string GetNumberAffter(std::string_view content);

/// The generator behind Shuffle: seeded from the clock on first use, main thread only. A headless run that
/// must repeat itself can seed it.
std::mt19937& Rng();

/// Fisher-Yates from the end, drawing from `rng`.
template <class T, std::uniform_random_bit_generator G>
void Shuffle(std::vector<T>& list, G& rng) {
    for (std::size_t n = list.size(); n >= 2; --n) {
        std::uniform_int_distribution<std::size_t> pick(0, n - 1);
        std::size_t k = pick(rng);
        using std::swap;
        swap(list[k], list[n - 1]);
    }
}

/// Fisher-Yates from the end, drawing from Rng().
template <class T>
void Shuffle(std::vector<T>& list) {
    Shuffle(list, Rng());
}

/// The element at `index`, or a default value when `index` is outside the list.
template <class T>
T GetObjByIndex(const std::vector<T>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return T{};
    return list[static_cast<std::size_t>(index)];
}

}  // namespace game::Extentions
