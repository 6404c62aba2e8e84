#include "game/core/Extentions.hpp"

#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/platform/Log.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Text.hpp"

namespace game::Extentions {

void CheckKillTween(const engine::Tween& tween, bool OnComplate) {
    if (tween.IsActive()) tween.Kill(OnComplate);
}

bool CheckSetString(engine::Text* text, std::string_view content) {
    if (!text || content.empty()) {
        engine::Log::Warning("Fall: text or content == null");
        return false;
    }
    text->text.assign(content);
    return true;
}

namespace {

struct Abbreviation {
    float threshold;
    std::string_view letter;
};

// Largest first: the first threshold reached wins.
constexpr std::array abbrevations{
    Abbreviation{1000000000.0f, "B"},
    Abbreviation{1000000.0f, "M"},
    Abbreviation{1000.0f, "K"},
};

// At least two digits, the sign in front: -5 reads "-05".
void AppendTwoDigits(std::string& out, int value) {
    std::int64_t magnitude = value;
    if (magnitude < 0) {
        out += '-';
        magnitude = -magnitude;
    }
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
}

}  // namespace

std::string GetHoursBySeconds(int secs) {
    std::string text;
    text.reserve(16);
    AppendTwoDigits(text, secs / 3600);
    text += ':';
    AppendTwoDigits(text, secs % 3600 / 60);
    text += ':';
    AppendTwoDigits(text, secs % 60);
    return text;
}

std::string AbbreviateNumber(float number) {
    // Room for any float written out in full, which the quotient of the largest float needs.
    std::array<char, 64> buffer{};
    if (std::isfinite(number)) {
        for (const auto& [threshold, letter] : abbrevations) {
            if (std::fabs(number) < threshold) continue;
            // In double, where the floor is exact for any amount the game holds, and printed from the
            // double because the quotient of a large float does not fit an int.
            double quotient = std::floor(static_cast<double>(number) / static_cast<double>(threshold));
            auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), quotient,
                                     std::chars_format::fixed)
                           .ptr;
            std::string text(buffer.data(), end);
            text += letter;
            return text;
        }
    }
    auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number).ptr;
    return std::string(buffer.data(), end);
}

std::string GetNumberAffter(std::string_view content) {
    auto underscore = content.rfind('_');
    if (underscore == std::string_view::npos) return std::string(content);
    return std::string(content.substr(underscore + 1));
}

std::mt19937& Rng() {
    static std::mt19937 rng(
        static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
    return rng;
}

}  // namespace game::Extentions
