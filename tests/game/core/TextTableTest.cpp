/*
 * Checks the text tables in two ways: the JSON files themselves, read straight from the source
 * tree, and the TextTable lookups, placeholders and language switches built on them. The current
 * language is static state shared by all tests in the process, so the fixture sets it back to the
 * default when a test ends. A switch is announced through EventDispatcher, and the fixture counts
 * those events.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/KeyValueSettings.hpp"
#include "engine/platform/Platform.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/EventKey.hpp"
#include "game/core/NoticeText.hpp"
#include "game/core/TextTable.hpp"
#include "tests/support/GameFixture.hpp"

namespace game {
namespace {

// Bypasses TextTable, so the comparison of the files does not lean on the code under test. A file
// that cannot be opened makes parse throw, which fails the test.
nlohmann::json Table(const std::string& language) {
    std::ifstream in(std::string(ZAVROK_SOURCE_DIR) + "/assets/Texts/" + language + ".json");
    return nlohmann::json::parse(in);
}

class TextTableTest : public gametest::GameTest {
public:
    // Done in the destructor so that it also happens after a failed assertion, or the language
    // would leak into later tests.
    ~TextTableTest() override { TextTable::SetLanguage(TextTable::DEFAULT_LANGUAGE); }

    // Public because the test body, a derived class, names it as &TextTableTest::OnLanguage, which
    // C++ does not allow for a protected member of the base.
    void OnLanguage(const EventKey::LanguageChange&) { ++changes; }
    int changes = 0;
};

TEST_F(TextTableTest, EveryLanguageHasEveryText) {
    const nlohmann::json zh = Table("zh");
    const std::vector<std::string> languages = TextTable::Languages();
    EXPECT_EQ(languages, (std::vector<std::string>{"en", "zh"}));
    for (const std::string& language : languages) {
        const nlohmann::json other = Table(language);
        for (const auto& [id, text] : zh.items()) {
            // An assertion and not an expectation: indexing a const json object with a key it
            // lacks is undefined.
            ASSERT_TRUE(other.contains(id)) << language << " lacks " << id;
            EXPECT_FALSE(other[id].get<std::string>().empty()) << language << ": " << id;
        }
        // All ids of zh were found above, so equal sizes mean that the two tables hold exactly the
        // same ids.
        EXPECT_EQ(other.size(), zh.size()) << language << " has texts Chinese has not";
    }
}

TEST_F(TextTableTest, NoTableNamesATextTwice) {
    // A JSON reader keeps the last of two equal keys without a word, so a doubled id would hide a text.
    for (const std::string& language : TextTable::Languages()) {
        std::ifstream in(std::string(ZAVROK_SOURCE_DIR) + "/assets/Texts/" + language + ".json");
        std::set<std::string> ids;
        std::string line;
        while (std::getline(in, line)) {
            // Takes the first quoted string of the line up to a quote directly followed by a
            // colon. This relies on the files having one entry per line with no space before the
            // colon; lines without such a pair are skipped.
            const std::size_t open = line.find('"');
            const std::size_t close = open == std::string::npos ? open : line.find("\":", open + 1);
            if (close == std::string::npos) continue;
            const std::string id = line.substr(open + 1, close - open - 1);
            EXPECT_TRUE(ids.insert(id).second) << language << " names \"" << id << "\" twice";
        }
    }
}

TEST_F(TextTableTest, ChineseIsTheDefaultAndTheGameSOwnTextsStandExactly) {
    struct Case {
        std::string_view id;
        std::string_view text;
    };
    // Trailing spaces and unusual spellings are part of the expected texts, so tidying them up
    // here or in the table breaks the match.
    const Case cases[] = {
        {NoticeText::ROOM_LOCKED, "房间上锁了!! "},
        {NoticeText::AD_NOT_LOADED, "未加载！      "},
        {NoticeText::NOT_ENOUGH, "不足！   "},
        {NoticeText::ZOOM_HERO_NOT_READY, "Hero is not ready !!!"},
        {NoticeText::POWER_HERO_NOT_READY, "Hero isn't ready!!!"},
        {NoticeText::HERO_BUSY, "Wait for the hero to finish the action!!"},
        {NoticeText::WHEEL_SPINNING, "The wheel is spinning !"},
        {"hud.codition.killboss", "淘汰首领 "},
        {"hud.codition.killall", "淘汰所有敌人"},
        {"victory.percent", "x200%"},
    };
    EXPECT_EQ(TextTable::Language(), "zh");
    for (const Case& c : cases) EXPECT_EQ(TextTable::Get(c.id), c.text) << c.id;
    EXPECT_EQ(TextTable::Format("hud.title", {"1"}), "关卡1");
    EXPECT_EQ(TextTable::Format("loser.level", {"12"}), "Level 12");
}

TEST_F(TextTableTest, PlaceholdersTakeTheirArgumentsAndStayWithoutOne) {
    EXPECT_EQ(TextTable::FormatText("{0} of {1}", {"3", "5"}), "3 of 5");
    EXPECT_EQ(TextTable::FormatText("{1}{0}{1}", {"a", "b"}), "bab");
    // The number in braces picks the argument by position: {2} would need a third one, so it stays
    // visible as written.
    EXPECT_EQ(TextTable::FormatText("{0} and {2}", {"x"}), "x and {2}");
    EXPECT_EQ(TextTable::FormatText("{x} {} {", {"a"}), "{x} {} {");
}

TEST_F(TextTableTest, AMissingTextShowsItsIdWithOneWarning) {
    EXPECT_EQ(TextTable::Get("no.such.text"), "no.such.text");
    EXPECT_EQ(TextTable::Get("no.such.text"), "no.such.text");
    // Two lookups, one warning: a missing id is reported once, so a text fetched every frame does
    // not flood the log.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "[TextTable] no text \"no.such.text\" in \"zh\""), 1u);
}

TEST_F(TextTableTest, SwitchingLanguageChangesTheTextsAndTellsTheLabels) {
    EventDispatcher::AddListener(this, &TextTableTest::OnLanguage);
    EXPECT_TRUE(TextTable::SetLanguage("en"));
    EXPECT_EQ(TextTable::Format("hud.title", {"3"}), "Level 3");
    // Choosing the current language succeeds but sends no event.
    EXPECT_TRUE(TextTable::SetLanguage("en"));
    EXPECT_EQ(changes, 1) << "choosing the language in force again changes nothing";
    EXPECT_FALSE(TextTable::SetLanguage("xx"));
    EXPECT_EQ(TextTable::Language(), "en");
    // The dispatcher was given a pointer to this fixture, so the listener must be gone before the
    // fixture is destroyed. The checks above do not leave the test early, so this line is reached.
    EventDispatcher::RemoveListener(this, &TextTableTest::OnLanguage);
}

TEST_F(TextTableTest, TheSettingChoosesTheLanguageAndAnUnknownOneFallsBackToChinese) {
    engine.GetPlatform().Settings().SetString(TextTable::SETTING_KEY, "en");
    EXPECT_TRUE(TextTable::ApplyLanguageSetting());
    EXPECT_EQ(TextTable::Language(), "en");
    // English is in force at this point, so ending at zh shows a real fallback and not a language
    // left unchanged.
    engine.GetPlatform().Settings().SetString(TextTable::SETTING_KEY, "klingon");
    EXPECT_TRUE(TextTable::ApplyLanguageSetting());
    EXPECT_EQ(TextTable::Language(), "zh");
}

}  // namespace
}  // namespace game
