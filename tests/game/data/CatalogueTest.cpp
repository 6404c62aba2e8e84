/*
 * Pins down how a Catalogue answers lookups when ids repeat, are missing or lie past its end. The
 * first tests fill a catalogue in code and query it, with a LogCapture wherever the log output is
 * part of the contract. The last two load the shipped assets through LoadShipped to check load
 * order and repeated loading. Insertion order decides which duplicate a lookup returns, so the
 * order of the Add calls matters throughout.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Log.hpp"
#include "game/data/Catalogue.hpp"
#include "tests/game/data/DataTestSupport.hpp"

namespace game {
namespace {

using test::MakeChar;
using test::MakeLevel;

// Templates numbered 0 .. count-1, in that catalogue order.
Catalogue Levels(int count) {
    Catalogue c;
    for (int i = 0; i < count; ++i) c.Add(MakeLevel(i, "L" + std::to_string(i)));
    return c;
}

// A level below the template count is looked up by its number; from the count on, the number
// becomes 3 + (level - count) % (count - 3). With 50 templates, 96 gives 3 + 46 % 47 = 49 and 97
// gives 3 + 47 % 47 = 3. Templates 0 to 2 are never repeated, and INT_MAX must pass without
// overflow.
TEST(CatalogueLevels, LevelsPastTheCatalogueCycleThroughTemplatesThreeOnward) {
    const Catalogue c = Levels(50);
    struct Case {
        int level, expected;
    } cases[] = {{0, 0},
                 {2, 2},
                 {3, 3},
                 {49, 49},
                 {50, 3},
                 {51, 4},
                 {96, 49},
                 {97, 3},
                 {143, 49},
                 {144, 3},
                 {INT_MAX, 3 + (INT_MAX - 50) % 47}};
    for (const auto& k : cases) {
        const LevelGameTemplate* tpl = c.GetLevelGameByLevel(k.level);
        ASSERT_NE(tpl, nullptr) << k.level;
        EXPECT_EQ(tpl->level, k.expected) << "level " << k.level;
    }
}

TEST(CatalogueLevels, ANumberNoTemplateHasGivesTheFifthTemplate) {
    // Six templates with a gap at 4: the fifth in catalogue order is the one numbered 5.
    Catalogue c;
    // Six templates make the cycle 3 long, and the missing 4 can be reached both directly and
    // through the cycle.
    for (int n : {0, 1, 2, 3, 5, 6}) c.Add(MakeLevel(n, "L" + std::to_string(n)));
    struct Case {
        int level, expected;
    } cases[] = {
        {4, 5},   // the gap
        {-1, 5},  // no template is numbered below 0
        {6, 3},   // 3 + (6 - 6) % 3
        {7, 5},   // 3 + (7 - 6) % 3 = 4: the gap again
        {8, 5},   // 3 + (8 - 6) % 3 = 5
        {9, 3},
    };
    engine::LogCapture log;
    for (const auto& k : cases)
        EXPECT_EQ(c.GetLevelGameByLevel(k.level)->level, k.expected) << "level " << k.level;
    // Falling back to the fifth template is normal behaviour and logs nothing.
    EXPECT_TRUE(log.Lines().empty());
}

TEST(CatalogueLevels, TheFirstOfTwoTemplatesWithOneNumberWins) {
    Catalogue c = Levels(5);
    // Appended after L2, so a search from the front meets L2 first.
    c.Add(MakeLevel(2, "second two"));
    EXPECT_EQ(c.GetLevelGameByLevel(2)->name, "L2");
}

// With 3 templates the cycle length would be 3 - 3 = 0, so level 3 must give none rather than
// divide by zero. With 4 the cycle is one long and level 9 gives 3 + (9 - 4) % 1 = 3, but level -1
// needs a fifth template that does not exist.
TEST(CatalogueLevels, ACatalogueTooSmallForTheRuleGivesNoneInsteadOfFailing) {
    struct Case {
        int count, level;
        bool found;
    } cases[] = {{0, 0, false}, {3, 2, true}, {3, 3, false}, {3, 100, false},
                 {4, 3, true},  {4, 9, true}, {4, -1, false}};
    for (const auto& k : cases) {
        const Catalogue c = Levels(k.count);
        engine::LogCapture log;
        const LevelGameTemplate* tpl = c.GetLevelGameByLevel(k.level);
        EXPECT_EQ(tpl != nullptr, k.found) << k.count << " templates, level " << k.level;
        // The error appears exactly when the lookup fails; a small catalogue that can still answer
        // logs no such line.
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "at least 5"), !k.found);
    }
}

TEST(CatalogueChars, DuplicateIdsGiveTheLastToGetCharAndTheFirstToGetData) {
    Catalogue c;
    c.Add(MakeChar<EnemyNormalTemplate>(CharID::ENEMY1_0, "first"));
    c.Add(MakeChar<EnemyNormalTemplate>(CharID::ENEMY0_0, "fallback"));
    // The two entries for ENEMY1_0 differ in class and name, with another id between them, so the
    // checks can tell which one each lookup returns.
    c.Add(MakeChar<BossNormalTemplate>(CharID::ENEMY1_0, "second"));
    EXPECT_EQ(c.GetCharByCharID(CharID::ENEMY1_0)->name, "second");
    EXPECT_EQ(c.GetDataByCharID<CharTemplate>(CharID::ENEMY1_0)->name, "first");
    EXPECT_EQ(c.GetDataByCharID<EnemyNormalTemplate>(CharID::ENEMY1_0)->name, "first");
}

TEST(CatalogueChars, GetCharFallsBackToEnemyZeroOnceOnly) {
    Catalogue c;
    c.Add(MakeChar<WeaponBaseTemplate>(CharID::WEAPON01_0, "sword"));
    EXPECT_EQ(c.GetCharByCharID(CharID::ENEMY2_0), nullptr);  // no ENEMY0_0 either: none, no endless fallback
    c.Add(MakeChar<EnemyNormalTemplate>(CharID::ENEMY0_0, "fallback"));
    EXPECT_EQ(c.GetCharByCharID(CharID::ENEMY2_0)->name, "fallback");
    // A number that names no character takes the same fallback as a known id without a template.
    // The fallback goes by id, not position: the sword was added first and is not returned.
    EXPECT_EQ(c.GetCharByCharID(static_cast<CharID>(29))->name, "fallback");
    EXPECT_EQ(c.GetCharByCharID(CharID::WEAPON01_0)->name, "sword");
    EXPECT_EQ(c.GetDataByCharID<CharTemplate>(CharID::ENEMY2_0), nullptr);  // GetData never falls back
}

TEST(CatalogueChars, AnEntryOfAnotherClassIsAnErrorAndGivesNone) {
    Catalogue c;
    // GetDataByCharID takes the first entry with the id and only then checks its class. The proper
    // HeroMain behind it is therefore not tried, and the error names the entry in the way.
    c.Add(MakeChar<WeaponBaseTemplate>(CharID::HERO, "Chars/WrongHero"));
    c.Add(MakeChar<HeroMainTemplate>(CharID::HERO, "Chars/Hero"));
    engine::LogCapture log;
    EXPECT_EQ(c.GetDataByCharID<HeroMainTemplate>(CharID::HERO), nullptr);  // the first match decides
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Chars/WrongHero of HERO is a WeaponBase, not a HeroMain"));
    // A boss is an enemy, and every template is a CharBase.
    c.Add(MakeChar<BossNormalTemplate>(CharID::ENEMY3_0, "dragon"));
    // The class check accepts derived records, so asking for a base type works for the boss and
    // even for the misplaced weapon.
    EXPECT_NE(c.GetDataByCharID<EnemyNormalTemplate>(CharID::ENEMY3_0), nullptr);
    EXPECT_NE(c.GetDataByCharID<CharTemplate>(CharID::HERO), nullptr);
}

TEST(CatalogueItems, TheFirstEntryOfAnIdWinsAndNoneIsNotAuthored) {
    Catalogue c;
    for (const char* name : {"coin a", "coin b"}) {
        auto item = std::make_unique<ItemData>();
        item->itemID = ItemID::COIN;
        item->name = name;
        // The catalogue takes ownership, so item must not be used after this move.
        c.Add(std::move(item));
    }
    EXPECT_EQ(c.GetItemDataByID(ItemID::COIN)->name, "coin a");
    EXPECT_EQ(c.GetItemDataByID(ItemID::NONE), nullptr);
    EXPECT_EQ(c.GetItemDataByID(ItemID::GEM), nullptr);
}

TEST(CatalogueQuests, AMissingDefinitionWarnsAndDuplicatesGiveTheFirst) {
    Catalogue c;
    for (const char* name : {"kill a", "kill b"}) {
        auto q = std::make_unique<QuestData>();
        q->questID = QuestID::KILL;
        q->name = name;
        c.Add(std::move(q));
    }
    engine::LogCapture log;
    EXPECT_EQ(c.GetQuestDataByQuestID(QuestID::KILL)->name, "kill a");
    // This has to come before the SPIN lookup, which writes the same text into the same capture.
    // The odd spelling is the text being matched, so it must change together with the message.
    EXPECT_FALSE(log.Contains("dont fint QuestData"));
    EXPECT_EQ(c.GetQuestDataByQuestID(QuestID::SPIN), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "dont fint QuestData"));
}

TEST(CatalogueQuests, EachLoadAppendsTheFolderAgain) {
    engine::Resources resources;
    Catalogue c = test::LoadShipped(resources);
    // LoadShipped has already loaded the quests once and set the root that the second load reuses.
    // The count must be above zero, or the doubling check would pass on an empty folder.
    const size_t once = c.LstQuestData().size();
    ASSERT_GT(once, 0u);
    c.LoadQuestData(resources);
    ASSERT_EQ(c.LstQuestData().size(), 2 * once);
    // Comparing addresses shows that the copy from the first load is returned, which equal
    // contents could not prove.
    EXPECT_EQ(c.GetQuestDataByQuestID(QuestID::LOGIN), c.LstQuestData().front().get());
}

TEST(CatalogueLoading, FoldersLoadInAssetNameOrder) {
    engine::Resources resources;
    const Catalogue c = test::LoadShipped(resources);
    ASSERT_GE(c.LstLevelGame().size(), 5u);
    for (size_t i = 1; i < c.LstLevelGame().size(); ++i) {
        // Strictly less, so the names must also be distinct.
        EXPECT_LT(c.LstLevelGame()[i - 1]->name, c.LstLevelGame()[i]->name);
    }
    EXPECT_EQ(c.LstQuestData().front()->questID, QuestID::LOGIN);
    EXPECT_EQ(c.GetLevelGameByLevel(4), c.LstLevelGame()[4].get());
}

}  // namespace
}  // namespace game
