// The settings as a start reads them: one input is both a "settings.json" in a scratch folder, loaded through
// its record file, and a "SETTING" text, read as the sound settings. What must hold after the load: the file
// is either taken whole (and then written and read back to the same values) or moved aside unchanged with the
// settings empty; no temporary is left; and the sound settings read back from their own text.
// fuzz-sources: engine/platform/KeyValueSettings.cpp game/core/SettingSave.cpp engine/platform/RecordFile.cpp
// fuzz-sources: engine/platform/AtomicFile.cpp engine/platform/RecordHealth.cpp engine/platform/Clock.cpp
// fuzz-sources: engine/platform/DateTime.cpp engine/platform/Log.cpp
// fuzz-seeds: tools/fuzz/seeds/settings
// fuzz-max-len: 16384
// Each input runs the file code, whose many features make the entropic schedule cost half the time.
// fuzz-flags: -entropic=0

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/KeyValueSettings.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/RecordHealth.hpp"
#include "game/core/SettingSave.hpp"

namespace {

namespace fs = std::filesystem;

// A folder of one input's own, in memory when the machine has /dev/shm (a save syncs to disk), made and
// removed around each input: libFuzzer ends its processes without running exit handlers.
class Scratch {
public:
    Scratch() {
        static const fs::path base =
            fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "zavrok-fuzz-settings-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~Scratch() { fs::remove_all(path_); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    const fs::path& Path() const { return path_; }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(path_))
            names.push_back(entry.path().filename().string());
        return names;
    }

private:
    fs::path path_;
};

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool SameFloat(float a, float b) {
    if (a != a) return b != b;  // NaN is stored as a text and comes back as NaN
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The same value under `key` in both, of whichever type it is.
bool SameValue(const engine::KeyValueSettings& a, const engine::KeyValueSettings& b, const std::string& key) {
    constexpr int NO_INT = -123457;
    constexpr float NO_FLOAT = -9.5e-7f;
    const std::string noText = "\x01none";
    return a.HasKey(key) == b.HasKey(key) && a.GetInt(key, NO_INT) == b.GetInt(key, NO_INT) &&
           SameFloat(a.GetFloat(key, NO_FLOAT), b.GetFloat(key, NO_FLOAT)) &&
           a.GetString(key, noText) == b.GetString(key, noText);
}

void CheckSettingsFile(std::string_view text) {
    const Scratch folder;
    const fs::path file = folder.Path() / engine::KeyValueSettings::FILE_NAME;
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    // The keys of the input, when it is a JSON object at all (the last of repeated keys counts).
    std::vector<std::string> keys;
    const auto json = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_object())
        for (const auto& item : json.items()) keys.push_back(item.key());

    engine::RecordHealth health;
    engine::KeyValueSettings settings(file, &health);
    const std::vector<std::string> after = folder.Entries();
    if (health.HasUntold()) __builtin_trap();  // the file was there and readable
    if (fs::exists(file)) {
        if (after.size() != 1) __builtin_trap();  // taken whole: nothing kept aside
        for (const std::string& key : keys)
            if (!settings.HasKey(key)) __builtin_trap();
        // Written and read again, every value comes back as it was, with the new one beside them.
        std::string probe = "\x02probe";
        while (settings.HasKey(probe)) probe += "+";
        settings.SetInt(probe, 7);
        if (!settings.Save()) __builtin_trap();
        engine::KeyValueSettings again(file, &health);
        if (again.GetInt(probe) != 7 || folder.Entries().size() != 1) __builtin_trap();
        for (const std::string& key : keys)
            if (!SameValue(settings, again, key)) __builtin_trap();
        // The sound settings of a start come from their own entry.
        if (settings.HasKey("SETTING")) (void)game::SettingSave::FromJson(settings.GetString("SETTING"));
    } else {
        // Moved aside unchanged, and the settings start empty.
        if (after.size() != 1 || after[0].rfind("settings.json.corrupt-", 0) != 0) __builtin_trap();
        if (ReadAll(folder.Path() / after[0]) != text) __builtin_trap();
        for (const std::string& key : keys)
            if (settings.HasKey(key)) __builtin_trap();
    }
}

void CheckSoundSettings(std::string_view text) {
    const auto save = game::SettingSave::FromJson(text);
    if (!save) return;
    const std::string written = save->ToJson();
    const auto again = game::SettingSave::FromJson(written);
    if (!again || !(*again == *save) || again->ToJson() != written) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckSettingsFile(text);
    CheckSoundSettings(text);
    return 0;
}
