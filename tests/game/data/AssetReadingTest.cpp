/*
 * Feeds small JSON assets to the readers for characters, quests, levels and items and checks what
 * survives. Damage is sorted into two grades: a bad field keeps its default and adds a line to
 * AssetIssues, while a file that cannot be used at all yields a null result with the reason in the
 * string passed as the last argument. The last test goes through Catalogue and a real folder,
 * where a refused file becomes one error in the log and its neighbours still load.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/platform/Log.hpp"
#include "game/data/AssetIssues.hpp"
#include "game/data/CharTemplate.hpp"
#include "game/data/ItemData.hpp"
#include "game/data/LevelGameReader.hpp"
#include "game/data/QuestData.hpp"
#include "tests/game/data/DataTestSupport.hpp"
#include "tests/support/ScratchDir.hpp"

namespace game {
namespace {

using test::MakeAsset;

TEST(AssetReading, NamesAndIntegersReadAlikeAndUnknownFieldsAreIgnored) {
    // The two texts describe the same weapon, once with enum names and once with the enums'
    // numbers. The first also carries a field that no record has, which must not be noted as an
    // issue.
    const char* byName =
        R"({"class": "WeaponBase", "charID": "WEAPON02_1", "itemID": "Weapon_2_0", "Ads": true,
        "lstNameIdle": ["idle_a", "idle_b"], "skinWeapon": "weapon/weapon02_1", "designerNote": "ignored"})";
    const char* byNumber = R"({"class": "WeaponBase", "charID": 16, "itemID": 120, "Ads": true,
        "lstNameIdle": ["idle_a", "idle_b"], "skinWeapon": "weapon/weapon02_1"})";
    for (const char* json : {byName, byNumber}) {
        AssetIssues issues;
        std::string unusable;
        auto tpl = ReadCharTemplate(MakeAsset("Chars/W", json), &issues, unusable);
        // The cast checks that the "class" text chose the record type; the reader itself returns a
        // more general pointer.
        const auto* weapon = dynamic_cast<const WeaponBaseTemplate*>(tpl.get());
        ASSERT_NE(weapon, nullptr) << json;
        EXPECT_EQ(weapon->charID, CharID::WEAPON02_1);
        EXPECT_EQ(weapon->itemID, ItemID::Weapon_2_0);
        EXPECT_TRUE(weapon->Ads);
        EXPECT_EQ(weapon->lstNameIdle.size(), 2u);
        EXPECT_EQ(weapon->animW, "w0");  // not authored: the record's default
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(issues.Empty()) << issues.Lines().front();
    }
}

TEST(AssetReading, MistypedFieldsKeepTheirDefaultsAndAreNoted) {
    AssetIssues issues;
    std::string unusable;
    auto quest = ReadQuestData(MakeAsset("Quests/Q", R"({"questID": "KILL", "level": "two", "description": 5,
        "lvlQuest": [{"amount": "ten", "reward": {"itemID": "GEM", "amount": 3}}, 7]})"),
                               &issues, unusable);
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->questID, QuestID::KILL);
    EXPECT_EQ(quest->level, 0);
    EXPECT_EQ(quest->description, "");
    ASSERT_EQ(quest->lvlQuest.size(), 1u);  // the entry that is not an object is skipped
    // The damaged amount falls back to 1 while the reward beside it is read normally, so one bad
    // field does not cost the whole entry.
    EXPECT_EQ(quest->lvlQuest[0], (LevelQuest{1, ItemStack(ItemID::GEM, 3)}));
    // One note each for level, description, the amount "ten" and the bare 7 in the list. Nested
    // notes carry their path, as lvlQuest[0] shows below.
    ASSERT_EQ(issues.Size(), 4u);
    EXPECT_EQ(issues.Lines()[0], "Quests/Q.json: level should be a whole number; 0 kept");
    EXPECT_EQ(issues.Lines()[2], "Quests/Q.json: lvlQuest[0]: amount should be a whole number; 1 kept");
}

TEST(AssetReading, ALevelCellKeepsKnownCharactersAndDropsUnknownOnes) {
    AssetIssues issues;
    std::string unusable;
    // Points may be written as an object with x and y or as an array of two numbers; indexRoom and
    // posHero use one form each.
    auto level = ReadLevelGameTemplate(MakeAsset("LevelGames/L", R"({"level": 7, "levelData": {"codition": 1,
        "lstLevelRow": [{"lstCellLevel": [{"type": "BIG_BR", "lstCharData": [{"charID": "HERO", "power": 9},
            {"charID": "NOBODY", "power": 3}, {"charID": 29, "power": 4}, {"power": 5}]}]}]},
        "lstRoom": [{"indexRoom": {"x": 0, "y": 0}, "type": "BIG", "posHero": [-2, -3], "isUnLock": "yes"}]})"),
                                       &issues, unusable);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->level, 7);
    EXPECT_EQ(level->levelData.codition, LevelWinCodition::KILLBOSS);
    const CellData* cell = level->levelData.GetCellDataByXY(0, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->type, CellDataType::BIG_BR);
    // The unknown name is left out; the number that names nothing and the missing id stay for the checker.
    const std::vector<CharData> expected = {
        {CharID::HERO, 9}, {static_cast<CharID>(29), 4}, {CharID::NONE, 5}};
    EXPECT_EQ(cell->lstCharData, expected);
    ASSERT_EQ(level->lstRoom.size(), 1u);
    const RoomTemplate& room = level->lstRoom[0];
    EXPECT_EQ(room.type, RoomType::BIG);
    EXPECT_EQ(room.posHero, (engine::Vec2{-2, -3}));
    EXPECT_EQ(room.posNormal, (engine::Vec2{1.2f, -1.5f}));  // default kept
    EXPECT_FALSE(room.isUnLock);
    // Just the unknown name and the mistyped switch are noted. The number 29 and the entry without
    // an id pass through without a line here.
    ASSERT_EQ(issues.Size(), 2u);
    EXPECT_EQ(issues.Lines()[0], "LevelGames/L.json: cell (0, 0): unknown charID \"NOBODY\"");
    EXPECT_EQ(issues.Lines()[1], "LevelGames/L.json: room 0: isUnLock should be true or false; false kept");
}

// Points are local to the room's centre; a one-cell room is 5.025 x 3.05, a two-by-two room twice that. The
// edge is inside; past it, and for a value that does not fit a float, the room keeps its default points.
TEST(AssetReading, RoomPointsOutsideTheirRoomAreRefused) {
    // Positions are measured from the centre, so a one-cell room allows half its size each way:
    // 5.025 / 2 = 2.5125 and 3.05 / 2 = 1.525. That is why -2.5125 is kept and -2.52 refused.
    // posSpace is held to the full size instead: 5.025 passes and 3.1 exceeds 3.05. In the big
    // room the halves are 5.025 and 3.05, so 5.0 passes and 5.1 does not.
    struct Case {
        const char* cell;
        const char* room;
        bool kept;
    } cases[] = {
        {"NORMAL", R"("posHero": [-2.5125, -1.525], "posSpace": [5.025, 0])", true},
        {"NORMAL", R"("posHero": [-2.52, -1.5])", false},
        {"NORMAL", R"("posNormal": {"x": 0, "y": -1e38})", false},
        {"NORMAL", R"("posOpenLeft": {"x": 1e39, "y": 0})", false},
        {"NORMAL", R"("posSpace": [0, 3.1])", false},
        {"BIG_BR", R"("type": "BIG", "posHero": [-2.4, -3.025], "posOpenRight": [5.0, -3.025])", true},
        {"BIG_BR", R"("type": "BIG", "posOpenRight": [5.1, -3.025])", false},
    };
    for (const auto& c : cases) {
        // The row's cell type and room fields are spliced into a level of one cell and one room,
        // both at index (0, 0).
        const std::string json =
            std::string(R"({"level": 0, "levelData": {"lstLevelRow": [{"lstCellLevel": [{"type": ")") +
            c.cell + R"("}]}]}, "lstRoom": [{"indexRoom": {"x": 0, "y": 0}, )" + c.room + "}]}";
        AssetIssues issues;
        std::string unusable;
        auto level = ReadLevelGameTemplate(MakeAsset("LevelGames/L", json), &issues, unusable);
        ASSERT_NE(level, nullptr) << c.room;
        const RoomTemplate& room = level->lstRoom.at(0);
        const RoomTemplate defaults;
        // A refused row must leave all five points as a fresh RoomTemplate has them, while a kept
        // row must have moved at least one. The count of issues has to agree with that.
        const bool atDefaults = room.posHero == defaults.posHero && room.posNormal == defaults.posNormal &&
                                room.posSpace == defaults.posSpace &&
                                room.posOpenLeft == defaults.posOpenLeft &&
                                room.posOpenRight == defaults.posOpenRight;
        EXPECT_EQ(issues.Empty(), c.kept) << c.room;
        EXPECT_EQ(atDefaults, !c.kept) << c.room;
    }
}

TEST(AssetReading, HeroPowersBelowZeroAndPowersWithoutANegationAreRefused) {
    AssetIssues issues;
    std::string unusable;
    // A 32-bit int reaches down to -2147483648, but the negation of that value does not fit, so
    // -2147483647 is the lowest power accepted. -9999999999 does not fit at all. The hero is held
    // to a stricter rule and may not go below zero.
    auto level = ReadLevelGameTemplate(
        MakeAsset("LevelGames/L", R"({"level": 0, "levelData": {"lstLevelRow": [{"lstCellLevel":
        [{"lstCharData": [{"charID": "HERO", "power": -1}, {"charID": "ENEMY0_0", "power": -2147483648},
        {"charID": "HARMFUL_MUTIPLE", "power": -9999999999}, {"charID": "HARMFUL_ADD", "power": -2147483647}]}]}]}})"),
        &issues, unusable);
    ASSERT_NE(level, nullptr);
    // A refused power becomes 0, but its character stays in the cell, so the order and number of
    // characters are unchanged.
    const std::vector<CharData> expected = {{CharID::HERO, 0},
                                            {CharID::ENEMY0_0, 0},
                                            {CharID::HARMFUL_MUTIPLE, 0},
                                            {CharID::HARMFUL_ADD, -2147483647}};
    EXPECT_EQ(level->levelData.GetCellDataByXY(0, 0)->lstCharData, expected);
    ASSERT_EQ(issues.Size(), 3u);
    EXPECT_EQ(issues.Lines()[0], "LevelGames/L.json: cell (0, 0): the hero's power -1 is negative; 0 kept");
    EXPECT_EQ(issues.Lines()[1], "LevelGames/L.json: cell (0, 0): power is below -2147483647; 0 kept");
}

// Beyond a cap the template is refused before anything of that size is built.
TEST(AssetReading, ALevelBeyondItsCapsIsUnusable) {
    const std::string cell = R"({"type": "NONE"})";
    // Joins n copies with commas; the first gets none, since a leading comma would make the JSON
    // invalid.
    auto repeat = [](const std::string& item, int n) {
        std::string list;
        for (int i = 0; i < n; ++i) list += (i ? "," : "") + item;
        return list;
    };
    // A row of exactly 64 cells, the widest allowed. Sixty-four such rows are still read, while a
    // 65th refuses the level.
    const std::string row = R"({"lstCellLevel": [)" + repeat(cell, 64) + "]}";
    struct Case {
        std::string json;
        const char* unusable;  // empty: read
    } cases[] = {
        {R"({"levelData": {"lstLevelRow": [)" + repeat(row, 64) + "]}}", ""},
        {R"({"levelData": {"lstLevelRow": [)" + repeat(row, 65) + "]}}",
         "levelData: 65 rows; a level holds at most 64"},
        {R"({"levelData": {"lstLevelRow": [{"lstCellLevel": [)" + repeat(cell, 10000) + "]}]}}",
         "row 0: 10000 cells; a level holds at most 64"},
        {R"({"levelData": {"lstLevelRow": [{"lstCellLevel": [{"lstCharData": [)" +
             repeat(R"({"charID": "ENEMY0_0", "power": 1})", 33) + "]}]}]}}",
         "cell (0, 0): 33 characters; a level holds at most 32"},
        {R"({"lstRoom": [)" + repeat("{}", 4097) + "]}", "lstRoom: 4097 rooms; a level holds at most 4096"},
    };
    for (const auto& c : cases) {
        std::string unusable;
        // Passing null for the issues is allowed and means that field notes are not collected; the
        // reason for a refusal still arrives in unusable.
        auto level = ReadLevelGameTemplate(MakeAsset("LevelGames/L", c.json), nullptr, unusable);
        EXPECT_EQ(unusable, c.unusable);
        // A null level and a reason must come together: neither a silent refusal nor a reason
        // beside a usable level is accepted.
        EXPECT_EQ(level == nullptr, !unusable.empty()) << c.unusable;
    }
}

TEST(AssetReading, ItemClassesPickTheirRecord) {
    std::string unusable;
    auto skin = ReadItemData(MakeAsset("Items/S", R"({"class": "SkinItemData", "itemID": "Skin_02",
        "nameSkin": "skin/skin_02", "price": {"Type": "ITEMSTACK", "ItemStackDetail": {"itemID": "COIN",
        "amount": 1500}}})"),
                             nullptr, unusable);
    const auto* s = dynamic_cast<const SkinItemData*>(skin.get());
    ASSERT_NE(s, nullptr);
    // The last member of the price is not in the JSON and keeps its 0.
    EXPECT_EQ(s->price, (Price{Price::PriceType::ITEMSTACK, ItemStack(ItemID::COIN, 1500), 0}));
    // Without a "class" field the reader falls back to the plain ItemData record.
    auto plain = ReadItemData(MakeAsset("Items/C", R"({"itemID": "COIN"})"), nullptr, unusable);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->ClassName(), "ItemData");
    auto weapon =
        ReadItemData(MakeAsset("Items/W", R"({"class": "WeaponItemData", "weaponBase": "WEAPON03_0"})"),
                     nullptr, unusable);
    // Asserted first because the static_cast on the next line is undefined for another type.
    ASSERT_NE(dynamic_cast<const WeaponItemData*>(weapon.get()), nullptr);
    EXPECT_EQ(static_cast<const WeaponItemData&>(*weapon).weaponBase, CharID::WEAPON03_0);
}

// A file the catalogue cannot use is skipped with one error line that names it; the rest of the folder loads.
TEST(AssetReading, ABadFileIsOneLogLineNamingItAndTheOthersStillLoad) {
    testsupport::ScratchDir dir;
    std::filesystem::create_directories(dir / "Chars");
    // The temporary stream closes at the end of its statement, so each file is fully written
    // before the catalogue reads the folder.
    const auto put = [&](const char* name, const char* text) { std::ofstream(dir / "Chars" / name) << text; };
    put("A.json", R"({"class": "EnemyNormal", "charID": "ENEMY0_0", "typeAni": "enemy0"})");
    put("B.json", R"({"class": "Dragon", "charID": "ENEMY3_0"})");
    put("C.json", R"([1, 2, 3])");
    // Damaged in one field only, so unlike B and C it must still load, with the default speed of
    // 5.
    put("D.json", R"({"class": "HeroMain", "charID": "HERO", "speed": "fast"})");
    engine::Resources resources;
    resources.SetRoot(dir.Root());
    Catalogue catalogue;
    engine::LogCapture log;
    catalogue.LoadChars(resources);
    // A and D remain, in the order of their file names, which puts the hero at index 1.
    ASSERT_EQ(catalogue.LstCharbase().size(), 2u);
    EXPECT_EQ(catalogue.LstCharbase()[1]->ClassName(), "HeroMain");
    EXPECT_EQ(static_cast<const HeroMainTemplate&>(*catalogue.LstCharbase()[1]).speed, 5.0f);
    // The two lines belong to B and C. The mistyped speed in D adds none during this load.
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "[DATA] Chars/B.json: unknown character class \"Dragon\""));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "[DATA] Chars/C.json: a character asset must be a JSON object"));
}

}  // namespace
}  // namespace game
