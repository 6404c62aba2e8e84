/*
 * Keeps typed values in an in-memory map and mirrors them to one JSON file. Construction with a
 * file reads it into the map once; after that the getters and setters work on the map alone, and a
 * change merely raises the dirty flag. Save turns the whole map into an object of type-and-value
 * entries, hands the text to the record file and lowers the flag once that succeeds. The stored
 * type name lets loading restore the same variant alternative that was saved.
 */
#include "engine/platform/KeyValueSettings.hpp"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

namespace engine {

namespace {

// Float as the number type, so that a stored 0.8f is written as 0.8 and reads back as the same float.
using SettingsJson =
    nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

constexpr RecordFileLines LINES{"[Settings] No settings file yet.", "[Settings] Read file failed.",
                                "[Settings] Write file completed.", "[Settings] cannot save settings.",
                                "[Settings]"};

// These names are part of the file format: after renaming one, Load would reject entries written
// under the old name, and with them the whole file.
constexpr const char* TYPE_INT = "int";
constexpr const char* TYPE_FLOAT = "float";
constexpr const char* TYPE_STRING = "string";

// JSON has no NaN or infinity (they would be written as null and break the next load): such floats are
// stored as these texts.
constexpr const char* TEXT_NAN = "NaN";
constexpr const char* TEXT_INFINITY = "Infinity";
constexpr const char* TEXT_MINUS_INFINITY = "-Infinity";

SettingsJson FloatToJson(float value) {
    if (std::isnan(value)) return TEXT_NAN;
    if (std::isinf(value)) return value > 0 ? TEXT_INFINITY : TEXT_MINUS_INFINITY;
    return value;
}

// Undoes FloatToJson. Any JSON number is accepted, so a hand-written 1 loads as 1.0f, while text
// other than the three special names, matched with their case, gives none and fails the load.
std::optional<float> FloatFromJson(const SettingsJson& value) {
    if (value.is_number()) return value.get<float>();
    if (!value.is_string()) return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    if (text == TEXT_NAN) return std::numeric_limits<float>::quiet_NaN();
    if (text == TEXT_INFINITY) return std::numeric_limits<float>::infinity();
    if (text == TEXT_MINUS_INFINITY) return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

// Unsigned numbers are tested first because is_number_integer is true for them too, and a huge one
// read as int64 could wrap past the range check. For example 3000000000 is unsigned, exceeds
// 2147483647 and gives none; -5 takes the signed path; 3.0 is a float and gives none.
std::optional<int> IntFromJson(const SettingsJson& value) {
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(number);
    }
    if (!value.is_number_integer()) return std::nullopt;
    auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

}  // namespace

KeyValueSettings::KeyValueSettings() : file_({}, LINES) {}

KeyValueSettings::KeyValueSettings(std::filesystem::path file, RecordHealth* health)
    : file_(std::move(file), LINES, health) {
    Load();
}

KeyValueSettings::~KeyValueSettings() {
    if (dirty_) Save();
}

// Types are not converted: with int 3 stored, Get<float> finds the key but get_if returns null, so
// GetFloat falls back to its default.
template <class T>
std::optional<T> KeyValueSettings::Get(std::string_view key) const {
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    return std::nullopt;
}

void KeyValueSettings::Put(std::string_view key, Value value) {
    auto found = values_.find(key);
    if (found == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (found->second == value) {
        return;  // unchanged: no write needed
    } else {
        found->second = std::move(value);
    }
    dirty_ = true;
}

int KeyValueSettings::GetInt(std::string_view key, int defaultValue) const {
    return Get<int>(key).value_or(defaultValue);
}

void KeyValueSettings::SetInt(std::string_view key, int value) {
    Put(key, value);
}

float KeyValueSettings::GetFloat(std::string_view key, float defaultValue) const {
    return Get<float>(key).value_or(defaultValue);
}

void KeyValueSettings::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

std::string KeyValueSettings::GetString(std::string_view key, std::string_view defaultValue) const {
    std::optional<std::string> value = Get<std::string>(key);
    // Get returned its own copy, so moving out of it leaves the stored text untouched.
    return value ? std::move(*value) : std::string(defaultValue);
}

void KeyValueSettings::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

// True whatever type the key holds, so a typed getter may still return its default for it.
bool KeyValueSettings::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void KeyValueSettings::DeleteKey(std::string_view key) {
    auto found = values_.find(key);
    if (found == values_.end()) return;
    values_.erase(found);
    dirty_ = true;
}

void KeyValueSettings::DeleteAll() {
    // Clearing an empty map leaves the flag alone and so causes no write.
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

bool KeyValueSettings::Save() {
    if (!dirty_) return true;
    // With no file to write to, the changes count as saved, so IsDirty does not stay raised.
    if (file_.Path().empty()) {
        dirty_ = false;
        return true;
    }
    SettingsJson root = SettingsJson::object();
    for (const auto& [key, value] : values_) {
        // Each key becomes an object, for example "volume": {"type": "float", "value": 0.5}.
        SettingsJson entry = SettingsJson::object();
        if (const int* number = std::get_if<int>(&value)) {
            entry["type"] = TYPE_INT;
            entry["value"] = *number;
        } else if (const float* real = std::get_if<float>(&value)) {
            entry["type"] = TYPE_FLOAT;
            entry["value"] = FloatToJson(*real);
        } else {
            entry["type"] = TYPE_STRING;
            entry["value"] = std::get<std::string>(value);
        }
        root[key] = std::move(entry);
    }
    // A string that is not UTF-8 cannot be written as JSON; replacing its bad bytes keeps every other
    // value saved instead of losing the whole file (and keeps the destructor from throwing).
    const std::string text = root.dump(2, ' ', false, SettingsJson::error_handler_t::replace) + "\n";
    // The flag stays raised after a failure, so a later Save or the destructor tries again.
    if (!file_.Save(text)) return false;
    dirty_ = false;
    return true;
}

// Parses into a local map that replaces values_ only when the record file reports Loaded, so a bad
// tenth entry leaves none of the first nine behind. Assigning the map directly bypasses Put, so
// freshly loaded settings are not dirty.
void KeyValueSettings::Load() {
    std::map<std::string, Value, std::less<>> read;
    // Every entry must be whole; a half-understood file is kept aside rather than half-loaded and then
    // overwritten on the next save.
    auto parse = [&read](std::string_view text) {
        RecordParse result;
        SettingsJson root;
        try {
            root = SettingsJson::parse(text.begin(), text.end());
        } catch (const SettingsJson::exception& e) {
            result.error = std::string("not valid JSON (") + e.what() + ")";
            return result;
        }
        if (!root.is_object()) {
            result.error = "not a JSON object";
            return result;
        }
        for (const auto& [key, entry] : root.items()) {
            const auto type = entry.is_object() ? entry.find("type") : entry.end();
            const auto value = entry.is_object() ? entry.find("value") : entry.end();
            // The order of these tests matters: short-circuiting keeps the type iterator from
            // being dereferenced unless both members were found.
            if (!entry.is_object() || type == entry.end() || value == entry.end() || !type->is_string()) {
                result.error = fmt::format("entry \"{}\" has no type and value", key);
                return result;
            }
            const auto& typeName = type->get_ref<const std::string&>();
            if (typeName == TYPE_INT) {
                std::optional<int> number = IntFromJson(*value);
                if (!number) {
                    result.error = fmt::format("entry \"{}\" is not an int", key);
                    return result;
                }
                read.emplace(key, *number);
            } else if (typeName == TYPE_FLOAT) {
                std::optional<float> real = FloatFromJson(*value);
                if (!real) {
                    result.error = fmt::format("entry \"{}\" is not a float", key);
                    return result;
                }
                read.emplace(key, *real);
            } else if (typeName == TYPE_STRING && value->is_string()) {
                read.emplace(key, value->get<std::string>());
            } else {
                result.error = fmt::format("entry \"{}\" has an unknown type or a wrong value", key);
                return result;
            }
        }
        // Reached once every entry has passed; an empty object gets here too and gives empty
        // settings.
        result.parsed = true;
        return result;
    };
    if (file_.Load(parse) == RecordLoad::Loaded) values_ = std::move(read);
}

}  // namespace engine
