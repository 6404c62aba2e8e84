#include "game/core/SettingSave.hpp"

#include <cmath>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

namespace game {

namespace {

// Keys in insertion order and numbers as float: 1.0f prints "1.0" and 0.8f "0.8", where a double would print
// 0.800000011920929.
using SettingJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                         std::uint64_t, float>;

void ReadBool(const SettingJson& j, const char* key, bool& field) {
    if (auto it = j.find(key); it != j.end() && it->is_boolean()) field = it->get<bool>();
}

void ReadFloat(const SettingJson& j, const char* key, float& field) {
    if (auto it = j.find(key); it != j.end() && it->is_number()) field = it->get<float>();
}

// JSON has no NaN or infinity (they would be written as null and lose the record): keep such a volume
// representable.
float Writable(float volume) {
    return std::isfinite(volume) ? volume : 0.0f;
}

}  // namespace

std::string SettingSave::ToJson() const {
    SettingJson j = SettingJson::object();
    j["MusicEnabled"] = MusicEnabled;
    j["SoundEnabled"] = SoundEnabled;
    j["VibrateEnabled"] = VibrateEnabled;
    j["MusicVolume"] = Writable(MusicVolume);
    j["SoundVolume"] = Writable(SoundVolume);
    return j.dump();
}

std::optional<SettingSave> SettingSave::FromJson(std::string_view text) {
    const SettingJson j = SettingJson::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    SettingSave save;
    ReadBool(j, "MusicEnabled", save.MusicEnabled);
    ReadBool(j, "SoundEnabled", save.SoundEnabled);
    ReadBool(j, "VibrateEnabled", save.VibrateEnabled);
    ReadFloat(j, "MusicVolume", save.MusicVolume);
    ReadFloat(j, "SoundVolume", save.SoundVolume);
    return save;
}

}  // namespace game
