/*
 * Turns entries of an authored UI asset into engine values: vectors, colours, eases, keyframe
 * curves and audio clips. Vectors, array colours and curve keys share one element reader that
 * fills in missing parts, while text colours are parsed digit by digit and ease names are looked
 * up in a fixed table. Text that is no valid colour or ease is logged with its key and the
 * caller's default is returned, so the rest of the asset can still be read.
 */
#include "game/ui/AuthoredReads.hpp"

#include <array>
#include <string>
#include <utility>

#include "engine/audio/AudioSystem.hpp"
#include "engine/platform/Log.hpp"

namespace game {

namespace {

// An index past the end yields `def`, and `def` is also the fallback handed to AsFloat for the
// element itself, so callers can ask for parts without checking the length.
float Part(const engine::AuthoredValues& list, size_t index, float def) {
    return index < list.Size() ? list.At(index).AsFloat(def) : def;
}

// Answers -1 for anything but a hex digit, which ParseHex tests before using the value.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<engine::Color> ParseHex(std::string_view text) {
    // With only 7 or 9 characters let through, the digits after '#' form whole pairs and `text[i +
    // 2]` below stays inside the string.
    if (text.empty() || text.front() != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::array<float, 4> channels{1, 1, 1, 1};
    // Each step reads one pair: "#FF8000" runs i = 0, 2, 4 and gives 1, 128/255 (about 0.5) and 0,
    // leaving alpha at its initial 1. Nine characters add i = 6, which sets alpha.
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        const int hi = HexDigit(text[i + 1]);
        const int lo = HexDigit(text[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

// ReadEase compares these names exactly, case included; an ease without an entry here cannot be
// used from an asset.
constexpr std::pair<std::string_view, engine::Ease> EASES[] = {
    {"Linear", engine::Ease::Linear},           {"InSine", engine::Ease::InSine},
    {"OutSine", engine::Ease::OutSine},         {"InOutSine", engine::Ease::InOutSine},
    {"InQuad", engine::Ease::InQuad},           {"OutQuad", engine::Ease::OutQuad},
    {"InOutQuad", engine::Ease::InOutQuad},     {"InCubic", engine::Ease::InCubic},
    {"OutCubic", engine::Ease::OutCubic},       {"InOutCubic", engine::Ease::InOutCubic},
    {"InQuart", engine::Ease::InQuart},         {"OutQuart", engine::Ease::OutQuart},
    {"InOutQuart", engine::Ease::InOutQuart},   {"InQuint", engine::Ease::InQuint},
    {"OutQuint", engine::Ease::OutQuint},       {"InOutQuint", engine::Ease::InOutQuint},
    {"InExpo", engine::Ease::InExpo},           {"OutExpo", engine::Ease::OutExpo},
    {"InOutExpo", engine::Ease::InOutExpo},     {"InCirc", engine::Ease::InCirc},
    {"OutCirc", engine::Ease::OutCirc},         {"InOutCirc", engine::Ease::InOutCirc},
    {"InBack", engine::Ease::InBack},           {"OutBack", engine::Ease::OutBack},
    {"InOutBack", engine::Ease::InOutBack},     {"InElastic", engine::Ease::InElastic},
    {"OutElastic", engine::Ease::OutElastic},   {"InOutElastic", engine::Ease::InOutElastic},
    {"InBounce", engine::Ease::InBounce},       {"OutBounce", engine::Ease::OutBounce},
    {"InOutBounce", engine::Ease::InOutBounce},
};

}  // namespace

engine::Vec2 ReadVec2(const engine::AuthoredValues& values, std::string_view key, engine::Vec2 def) {
    const engine::AuthoredValues list = values[key];
    if (!list.IsArray()) return def;
    // Parts fall back one by one: [5] with a default of (1, 2) gives (5, 2).
    return {Part(list, 0, def.x), Part(list, 1, def.y)};
}

engine::Vec3 ReadVec3(const engine::AuthoredValues& values, std::string_view key, engine::Vec3 def) {
    const engine::AuthoredValues list = values[key];
    if (!list.IsArray()) return def;
    // Exactly two parts set z to 1 instead of the default's: [2, 3] gives (2, 3, 1), while [2]
    // keeps the default's y and z.
    return {Part(list, 0, def.x), Part(list, 1, def.y), Part(list, 2, list.Size() == 2 ? 1.0f : def.z)};
}

engine::Color ReadColor(const engine::AuthoredValues& values, std::string_view key, engine::Color def) {
    const engine::AuthoredValues node = values[key];
    // An array without a fourth part is opaque: alpha becomes 1, not `def.a`.
    if (node.IsArray())
        return {Part(node, 0, def.r), Part(node, 1, def.g), Part(node, 2, def.b), Part(node, 3, 1)};
    // Returns before the text is parsed, so a null node takes the default without a warning.
    if (node.IsNull()) return def;
    const std::string text = node.AsString();
    if (auto color = ParseHex(text)) return *color;
    engine::Log::Warning("[UI] \"" + text + "\" is not a colour (#RRGGBB or #RRGGBBAA) for " +
                         std::string(key));
    return def;
}

engine::Ease ReadEase(const engine::AuthoredValues& values, std::string_view key, engine::Ease def) {
    // Tested first so that leaving the ease out is not reported as an unknown name.
    if (!values.Has(key)) return def;
    const std::string name = values.String(key);
    for (const auto& [text, ease] : EASES)
        if (text == name) return ease;
    engine::Log::Warning("[UI] unknown ease \"" + name + "\" for " + std::string(key));
    return def;
}

std::optional<engine::AnimationCurve> ReadCurve(const engine::AuthoredValues& values, std::string_view key) {
    const engine::AuthoredValues list = values[key];
    std::vector<engine::Keyframe> keys;
    for (size_t i = 0; i < list.Size(); ++i) {
        const engine::AuthoredValues k = list.At(i);
        // Missing parts become 0: [0.5, 1] is a key at time 0.5 with value 1 and flat tangents.
        // Keys are passed on in authored order.
        keys.push_back({Part(k, 0, 0), Part(k, 1, 0), Part(k, 2, 0), Part(k, 3, 0)});
    }
    if (keys.empty()) return std::nullopt;
    return engine::AnimationCurve(std::move(keys));
}

std::vector<engine::AudioClipPtr> ReadClips(const engine::AuthoredValues& values, std::string_view key) {
    std::vector<engine::AudioClipPtr> clips;
    // Clips keep the order of the list and a failed load is skipped, so the result can be shorter
    // than the list or empty.
    for (const std::string& name : values.StringList(key))
        if (engine::AudioClipPtr clip = engine::LoadClip(name)) clips.push_back(std::move(clip));
    return clips;
}

}  // namespace game
