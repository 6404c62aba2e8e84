#pragma once
// SettingSave: the player's sound settings as they are kept in the key-value settings under "SETTING".

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// Music, effects and vibration switches and the two volumes. Stored as compact JSON with the fields in
/// declaration order: {"MusicEnabled":true,"SoundEnabled":true,"VibrateEnabled":true,"MusicVolume":1.0,
/// "SoundVolume":1.0}.
struct SettingSave {
    bool MusicEnabled = true;
    bool SoundEnabled = true;
    bool VibrateEnabled = true;
    float MusicVolume = 1.0f;
    float SoundVolume = 1.0f;

    bool operator==(const SettingSave&) const = default;

    /// The stored text. Volumes print with float precision, whole ones with a ".0" ("MusicVolume":1.0).
    std::string ToJson() const;
    /// Reads a stored text: fields that are missing keep their defaults, unknown fields are ignored; fields
    /// of another type (or a volume beyond the float range) keep their defaults and are named in one warning.
    /// None when the text is not JSON (1e400 included) or not a JSON object.
    static std::optional<SettingSave> FromJson(std::string_view text);
};

}  // namespace game
