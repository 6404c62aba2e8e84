/*
 * Serves texts by id from one JSON table per language, all held in a single process-wide hub.
 * Reads go through Loaded(), which compares the current assets folder and language with those of
 * the last read and reads the table again when either differs. SetLanguage therefore only swaps
 * the language name and raises the change event; the next Get does the reading. Format is Get
 * followed by FormatText, which needs no table at all.
 */
#include "game/core/TextTable.hpp"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Engine.hpp"
#include "engine/object/Resources.hpp"
#include "engine/platform/AtomicFile.hpp"
#include "engine/platform/KeyValueSettings.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/EventKey.hpp"

namespace game {
namespace {

constexpr const char* FOLDER = "Texts";

struct Hub {
    std::string language{TextTable::DEFAULT_LANGUAGE};
    /// The folder and language the texts were read for; empty until the first read.
    std::filesystem::path loadedFolder;
    std::string loadedLanguage;
    // The transparent comparison lets Get search with a string_view without building a string.
    std::map<std::string, std::string, std::less<>> texts;
    // Ids already reported as absent from the current table. Get also returns references to these
    // entries.
    std::set<std::string, std::less<>> warned;
};

Hub& TheHub() {
    static Hub hub;
    return hub;
}

// An empty path means no engine is running; callers take it as having no tables.
std::filesystem::path TextsFolder() {
    if (!engine::Engine::HasCurrent()) return {};
    return engine::Engine::Current().Assets().Root() / FOLDER;
}

std::filesystem::path TableFile(const std::filesystem::path& folder, std::string_view language) {
    return folder / (std::string(language) + ".json");
}

/// Reads one table; false (and nothing read) when the file is missing or not an object of texts.
bool ReadTable(const std::filesystem::path& file, std::map<std::string, std::string, std::less<>>& out) {
    std::string error;
    const std::optional<std::string> content = engine::ReadFile(file, &error);
    if (!content) return false;
    // With exceptions turned off, malformed JSON comes back as a discarded value, which the next
    // check catches.
    const nlohmann::json doc = nlohmann::json::parse(*content, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Log::Error(fmt::format("[TextTable] {} is not a JSON object of texts", file.string()));
        return false;
    }
    // Cleared only once the document is known to be usable, so a failed read leaves the map as it
    // was.
    out.clear();
    for (const auto& [id, text] : doc.items()) {
        if (text.is_string()) {
            out.emplace(id, text.get<std::string>());
        } else {
            engine::Log::Warning(
                fmt::format("[TextTable] {}: the text of \"{}\" is not a string", file.string(), id));
        }
    }
    return true;
}

/// The table of the current language, read again when the assets folder or the language changed.
const Hub& Loaded() {
    Hub& hub = TheHub();
    const std::filesystem::path folder = TextsFolder();
    if (folder == hub.loadedFolder && hub.language == hub.loadedLanguage) return hub;
    // Recorded before the read, so a failed read is not tried and logged again on every Get, only
    // after the folder or language changes.
    hub.loadedFolder = folder;
    hub.loadedLanguage = hub.language;
    // Ends the life of every reference Get handed out from the previous table, so callers must not
    // keep one across a language or folder change.
    hub.texts.clear();
    hub.warned.clear();
    if (!folder.empty() && !ReadTable(TableFile(folder, hub.language), hub.texts))
        engine::Log::Error(
            fmt::format("[TextTable] no texts for the language \"{}\" in {}", hub.language, folder.string()));
    return hub;
}

}  // namespace

const std::string& TextTable::Get(std::string_view id) {
    const Hub& hub = Loaded();
    if (auto it = hub.texts.find(id); it != hub.texts.end()) return it->second;
    Hub& writable = TheHub();
    // The set owns a copy of the id, so the returned reference does not depend on the caller's
    // view. Later inserts do not move set entries.
    auto [it, added] = writable.warned.emplace(id);
    if (added) engine::Log::Warning(fmt::format("[TextTable] no text \"{}\" in \"{}\"", id, hub.language));
    return *it;
}

// Works in one pass: inserted arguments are not scanned again, so an argument that itself contains
// "{0}" stays literal. "Lv {0}!" with "12" finds the brace at 3 and its close at 5, appends "12"
// and goes on at 6, giving "Lv 12!".
std::string TextTable::FormatText(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            const std::size_t close = text.find('}', i + 1);
            // Accepts one or two characters between the braces, which rules out "{}" and keeps the
            // number within 0..99 for stoi.
            if (close != std::string_view::npos && close > i + 1 && close - i - 1 <= 2) {
                const std::string_view digits = text.substr(i + 1, close - i - 1);
                if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                    const std::size_t index = static_cast<std::size_t>(std::stoi(std::string(digits)));
                    if (index < args.size()) {
                        out.append(*(args.begin() + index));
                        i = close;
                        continue;
                    }
                }
            }
        }
        // Also reached by a brace that starts no usable placeholder; "{1}" with a single argument
        // is copied through character by character.
        out.push_back(text[i]);
    }
    return out;
}

std::string TextTable::Format(std::string_view id, std::initializer_list<std::string_view> args) {
    return FormatText(Get(id), args);
}

bool TextTable::SetLanguage(std::string_view language) {
    const std::filesystem::path folder = TextsFolder();
    std::error_code ec;
    // Checks only that the file exists. A table with broken content is still accepted here and is
    // reported by the next read.
    if (folder.empty() || !std::filesystem::is_regular_file(TableFile(folder, language), ec)) {
        engine::Log::Error(fmt::format("[TextTable] there is no language \"{}\" (known: {})", language,
                                       fmt::join(Languages(), ", ")));
        return false;
    }
    Hub& hub = TheHub();
    // Choosing the current language again succeeds without raising the event.
    if (hub.language == language) return true;
    hub.language = std::string(language);
    // Dispatched after the language is stored, so listeners that call Get already receive the new
    // texts.
    EventDispatcher::Dispatch(EventKey::LanguageChange());
    return true;
}

// Refers to the hub's own string, so a kept reference shows later language changes.
const std::string& TextTable::Language() {
    return TheHub().language;
}

bool TextTable::ApplyLanguageSetting() {
    std::string chosen(DEFAULT_LANGUAGE);
    if (engine::Engine::HasCurrent()) {
        const engine::KeyValueSettings& settings = engine::Engine::Current().GetPlatform().Settings();
        chosen = settings.GetString(SETTING_KEY, DEFAULT_LANGUAGE);
    }
    // The default is tried only when the chosen language has no table; the result is false when
    // neither has one.
    return SetLanguage(chosen) || SetLanguage(DEFAULT_LANGUAGE);
}

std::vector<std::string> TextTable::Languages() {
    std::vector<std::string> names;
    const std::filesystem::path folder = TextsFolder();
    std::error_code ec;
    if (folder.empty() || !std::filesystem::is_directory(folder, ec)) return names;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    // Directory iteration has no defined order, so the names are sorted.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace game
