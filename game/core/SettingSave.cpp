#include "game/core/SettingSave.hpp"

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include <fmt/format.h>

#include "engine/platform/Log.hpp"
#include "engine/platform/RecordFields.hpp"

namespace game {

namespace {

// Keys in insertion order and numbers as float: 1.0f prints "1.0" and 0.8f "0.8", where a double would print
// 0.800000011920929.
using SettingJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                         std::uint64_t, float>;

// The one field list of the stored text, for writing and reading. A volume that is not finite is written as
// 0.0: JSON has no NaN nor infinity, and null would lose the field.
struct Fields {
    template <class V, engine::record::Of<SettingSave> R>
    void operator()(V& v, R& save) const {
        v("MusicEnabled", save.MusicEnabled);
        v("SoundEnabled", save.SoundEnabled);
        v("VibrateEnabled", save.VibrateEnabled);
        v("MusicVolume", save.MusicVolume);
        v("SoundVolume", save.SoundVolume);
    }
};

}  // namespace

std::string SettingSave::ToJson() const {
    return engine::record::WriteObject<SettingJson>(Fields{}, *this, -1);
}

std::optional<SettingSave> SettingSave::FromJson(std::string_view text) {
    SettingSave save;
    const engine::RecordParse parsed = engine::record::ReadObject<SettingJson>(text, Fields{}, save);
    if (!parsed.parsed) return std::nullopt;
    if (!parsed.issues.Empty()) {
        engine::Log::Warning(
            fmt::format("[Settings] the stored SETTING holds fields that keep their defaults: {}",
                        parsed.issues.Summary()));
    }
    return save;
}

}  // namespace game
