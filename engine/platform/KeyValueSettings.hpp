#pragma once
// KeyValueSettings: small typed values that outlive a run (sound settings, remote settings, country, ...).

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/platform/RecordFile.hpp"

namespace engine {

class RecordHealth;

/// Persistent key-value settings with int, float and string values, kept as JSON in one file
/// ("settings.json" in the data folder). Main thread only.
///
/// A Get of a missing key, or of a key holding another type, returns the caller's default. Changes live in
/// memory until Save(), which writes the whole file atomically; the destructor saves pending changes too.
class KeyValueSettings {
public:
    static constexpr std::string_view FILE_NAME = "settings.json";

    /// In-memory settings that are never written (tests, tools).
    KeyValueSettings();
    /// Settings stored in `file`, loaded now through a RecordFile (`health` as there): a file that does not
    /// parse is kept beside as "settings.json.corrupt-<time>" and the settings start empty; one that cannot
    /// be read is left as it is, the settings start empty and are not written over it in this run.
    explicit KeyValueSettings(std::filesystem::path file, RecordHealth* health = nullptr);
    ~KeyValueSettings();
    KeyValueSettings(const KeyValueSettings&) = delete;
    KeyValueSettings& operator=(const KeyValueSettings&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes pending changes. True when there was nothing to write, in memory-only mode, or the write
    /// succeeded; a failed (or refused) write is logged and the changes stay pending.
    bool Save();
    bool IsDirty() const { return dirty_; }
    /// Empty in memory-only mode.
    const std::filesystem::path& FilePath() const { return file_.Path(); }

private:
    using Value = std::variant<int, float, std::string>;
    template <class T>
    std::optional<T> Get(std::string_view key) const;
    void Put(std::string_view key, Value value);
    void Load();

    RecordFile file_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
};

}  // namespace engine
