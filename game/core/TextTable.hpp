#pragma once
// TextTable: every player-visible text by a stable id, in the language of the run. Chinese ("zh") is the
// default, English ("en") stands beside it; each is one flat JSON object of id → text in assets/Texts.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The game's text hub (static, like the event hub; main thread only). Tables are read from the running
/// engine's assets folder on first use and again when that folder or the language changes.
class TextTable {
public:
    static constexpr std::string_view DEFAULT_LANGUAGE = "zh";
    /// The key-value setting that keeps the player's choice of language.
    static constexpr std::string_view SETTING_KEY = "Language";

    /// The text of `id`; the id itself, with one warning line per id, when the table has none.
    static const std::string& Get(std::string_view id);
    /// Get(id) with each "{0}", "{1}" … replaced by the argument of that position; a placeholder without
    /// an argument stays as written.
    static std::string Format(std::string_view id, std::initializer_list<std::string_view> args);
    /// Replaces "{N}" placeholders of `text` itself (for tables and tests alike).
    static std::string FormatText(std::string_view text, std::initializer_list<std::string_view> args);

    /// Chooses the language of the run. False, with one line and the language unchanged, when it has no
    /// table in the assets folder.
    static bool SetLanguage(std::string_view language);
    static const std::string& Language();
    /// The language the key-value setting names, else DEFAULT_LANGUAGE; applied with SetLanguage.
    static bool ApplyLanguageSetting();
    /// The languages that have a table, in name order.
    static std::vector<std::string> Languages();
};

}  // namespace game
