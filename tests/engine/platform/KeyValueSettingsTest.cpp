/*
 * Checks a typed key-value store that keeps its entries in memory and writes them to a JSON file.
 * Setters mark the store dirty only on a real change, and Save or the destructor writes pending
 * changes. Most file tests therefore use one object in an inner block to write and a second one
 * afterwards to read. A file that does not parse is moved aside and the store starts empty, while
 * one that cannot be read at all blocks saving for that object. A store built without a path lives
 * in memory only.
 */
#include "engine/platform/KeyValueSettings.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/platform/AtomicFile.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/RecordHealth.hpp"
#include "tests/support/FifoGuard.hpp"
#include "tests/support/ScratchDir.hpp"

namespace engine {
namespace {

using testsupport::ScratchDir;

class KeyValueSettingsTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return dir / KeyValueSettings::FILE_NAME; }
    /// The files kept aside beside the settings ("settings.json.corrupt-<time>"), oldest name first.
    std::vector<std::filesystem::path> Kept() const {
        std::vector<std::filesystem::path> kept;
        for (const std::string& name : dir.Entries())
            if (name.rfind("settings.json.corrupt-", 0) == 0) kept.push_back(dir / name);
        return kept;
    }
    LogCapture quiet;  // saves log their content at debug level
    ScratchDir dir;
};

TEST_F(KeyValueSettingsTest, ValuesSurviveSaveAndReload) {
    const std::string record = R"({"MusicEnabled":true,"MusicVolume":1.0})";
    {
        KeyValueSettings settings(File());
        settings.SetString("SETTING", record);
        settings.SetInt("total_spent", -250);
        settings.SetInt("int_max", std::numeric_limits<int>::max());
        // Together with the maximum above, this covers both ends of the range that loading
        // accepts. One step beyond either end is treated as corrupt in a later test.
        settings.SetInt("int_min", std::numeric_limits<int>::min());
        settings.SetFloat("time_active", 0.8f);
        // This is below the smallest normal float, about 1.18e-38, so it checks that a subnormal
        // value is neither flushed to zero nor rejected on loading.
        settings.SetFloat("tiny", 1e-38f);
        settings.SetString("empty", "");
        // The value is itself JSON text. It has to be escaped and stored as a string, not merged
        // into the file as an object.
        settings.SetString("country_location", "{\"status\":\"Local\",\"countryCode\":\"ALL\"}");
        settings.SetString("unicode", "未加载！      ");
        ASSERT_TRUE(settings.Save());
        EXPECT_FALSE(settings.IsDirty());
    }
    KeyValueSettings settings(File());
    EXPECT_EQ(settings.GetString("SETTING"), record);
    EXPECT_EQ(settings.GetInt("total_spent"), -250);
    EXPECT_EQ(settings.GetInt("int_max"), std::numeric_limits<int>::max());
    EXPECT_EQ(settings.GetInt("int_min"), std::numeric_limits<int>::min());
    // Equality without a tolerance is intended: the decimal text in the file must lead back to the
    // same bits.
    EXPECT_EQ(settings.GetFloat("time_active"), 0.8f);  // exactly the stored float
    EXPECT_EQ(settings.GetFloat("tiny"), 1e-38f);
    EXPECT_TRUE(settings.HasKey("empty"));
    // A stored empty string counts as a value, so the default must not take its place.
    EXPECT_EQ(settings.GetString("empty", "default"), "");
    EXPECT_EQ(settings.GetString("unicode"), "未加载！      ");
    EXPECT_FALSE(settings.IsDirty());
}

TEST_F(KeyValueSettingsTest, FileIsReadableTypedJson) {
    {
        KeyValueSettings settings(File());
        settings.SetFloat("time_inter_capping", 0.8f);
        settings.SetInt("turnon_aoa", 1);
        settings.SetString("SETTING", "x");
    }  // saved by the destructor
    auto text = ReadFile(File());
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("0.8"), std::string::npos) << *text;
    // Widened to double, 0.8f prints as 0.800000011920929. Finding "0.8" but not "0.800000" shows
    // that the short form of the float was written.
    EXPECT_EQ(text->find("0.800000"), std::string::npos) << *text;
    const auto json = nlohmann::json::parse(*text);
    // Each entry is an object with its type beside its value, which lets a reload tell the int 1
    // from the float 1 or the string "1".
    EXPECT_EQ(json["turnon_aoa"], (nlohmann::json{{"type", "int"}, {"value", 1}}));
    EXPECT_EQ(json["SETTING"], (nlohmann::json{{"type", "string"}, {"value", "x"}}));
    EXPECT_EQ(json["time_inter_capping"]["type"], "float");
}

TEST(KeyValueSettingsMemoryTest, GetOfAnotherTypeReturnsTheDefault) {
    KeyValueSettings settings;
    settings.SetInt("i", 7);
    settings.SetFloat("f", 2.5f);
    settings.SetString("s", "12");
    struct Case {
        const char* key;
        int intDefault;
        float floatDefault;
        const char* stringDefault;
        int expectedInt;
        float expectedFloat;
        std::string expectedString;
    };
    const Case cases[] = {
        {"i", -1, -1.0f, "d", 7, -1.0f, "d"},
        {"f", -1, -1.0f, "d", -1, 2.5f, "d"},
        {"s", -1, -1.0f, "d", -1, -1.0f, "12"},
        {"missing", -1, -1.0f, "d", -1, -1.0f, "d"},
    };
    // Each key is read through all three getters, and only the one matching the stored type may
    // return the value. Even the string "12" is not converted to an int.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(settings.GetInt(c.key, c.intDefault), c.expectedInt);
        EXPECT_EQ(settings.GetFloat(c.key, c.floatDefault), c.expectedFloat);
        EXPECT_EQ(settings.GetString(c.key, c.stringDefault), c.expectedString);
    }
    // A Set of another type replaces the value and its type.
    settings.SetFloat("i", 3.0f);
    // The int under this key is gone, so GetInt falls back to its default instead of truncating
    // 3.0.
    EXPECT_EQ(settings.GetInt("i", -1), -1);
    EXPECT_EQ(settings.GetFloat("i"), 3.0f);
}

TEST(KeyValueSettingsMemoryTest, DirtyOnlyOnRealChanges) {
    KeyValueSettings settings;
    EXPECT_FALSE(settings.IsDirty());
    // Deleting what is not there changes nothing, so it must not cause a write.
    settings.DeleteKey("missing");
    settings.DeleteAll();
    EXPECT_FALSE(settings.IsDirty());
    settings.SetInt("a", 1);
    EXPECT_TRUE(settings.IsDirty());
    EXPECT_TRUE(settings.Save());  // memory-only: nothing written, nothing pending
    EXPECT_FALSE(settings.IsDirty());
    // The same value with the same type is no change. Setting it again after a save therefore
    // leaves nothing to write.
    settings.SetInt("a", 1);
    EXPECT_FALSE(settings.IsDirty());
    EXPECT_TRUE(settings.FilePath().empty());
}

TEST_F(KeyValueSettingsTest, DeletesArePersisted) {
    {
        KeyValueSettings settings(File());
        settings.SetInt("a", 1);
        settings.SetInt("b", 2);
        settings.SetInt("c", 3);
        // This save puts all three keys on disk, so the missing "b" below can only come from the
        // deletion being saved by the destructor.
        settings.Save();
        settings.DeleteKey("b");
        EXPECT_FALSE(settings.HasKey("b"));
        EXPECT_TRUE(settings.IsDirty());
    }
    {
        KeyValueSettings settings(File());
        EXPECT_TRUE(settings.HasKey("a"));
        EXPECT_FALSE(settings.HasKey("b"));
        // Here too the destructor does the saving. Clearing the store has to write an empty
        // record, or the old keys would come back on the next load.
        settings.DeleteAll();
        EXPECT_FALSE(settings.HasKey("a"));
    }
    KeyValueSettings settings(File());
    EXPECT_FALSE(settings.HasKey("a"));
    EXPECT_FALSE(settings.HasKey("c"));
}

TEST_F(KeyValueSettingsTest, NonFiniteFloatsRoundTrip) {
    {
        KeyValueSettings settings(File());
        // JSON numbers cannot express NaN or infinity, so these need a form of their own in the
        // file that loading accepts again.
        settings.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        settings.SetFloat("inf", std::numeric_limits<float>::infinity());
        settings.SetFloat("-inf", -std::numeric_limits<float>::infinity());
    }
    // Started after the writing object is gone, so the count of errors below covers the reload
    // alone.
    LogCapture log;
    KeyValueSettings settings(File());
    // NaN compares unequal even to itself, so EXPECT_EQ would fail on a correct result.
    EXPECT_TRUE(std::isnan(settings.GetFloat("nan")));
    EXPECT_EQ(settings.GetFloat("inf"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(settings.GetFloat("-inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(log.Count(LogLevel::Error, "[Settings]"), 0u);
}

TEST_F(KeyValueSettingsTest, CorruptFileIsKeptAndSettingsStartEmpty) {
    struct Case {
        const char* name;
        const char* text;
    };
    // Some texts are broken JSON and the others are valid JSON with one bad entry; either way the
    // whole file is refused. The int cases sit one step outside the range: 2147483648 is the
    // maximum plus one, and -2147483649 the minimum minus one. 1e400 is too large even for a
    // double.
    const Case cases[] = {
        {"empty file", ""},
        {"truncated", R"({"a":{"type":"int","value":1)"},
        {"not an object", "[1,2]"},
        {"entry not an object", R"({"a":1})"},
        {"missing value", R"({"a":{"type":"int"}})"},
        {"unknown type", R"({"a":{"type":"bool","value":true}})"},
        {"int holding text", R"({"a":{"type":"int","value":"7"}})"},
        {"int holding a fraction", R"({"a":{"type":"int","value":1.5}})"},
        {"int too large", R"({"a":{"type":"int","value":2147483648}})"},
        {"int too small", R"({"a":{"type":"int","value":-2147483649}})"},
        {"string holding a number", R"({"a":{"type":"string","value":3}})"},
        {"float holding other text", R"({"a":{"type":"float","value":"fast"}})"},
        {"a number no float holds", R"({"a":{"type":"float","value":1e400}})"},
    };
    size_t kept = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteFileAtomic(File(), c.text));

        // A new capture for each case, so the expected single error line is the one for this file.
        LogCapture log;
        {
            KeyValueSettings settings(File());
            EXPECT_FALSE(settings.HasKey("a"));
            EXPECT_FALSE(settings.IsDirty());
        }
        EXPECT_EQ(log.Count(LogLevel::Error, "settings.json.corrupt-"), 1u);
        // Every bad file is kept: the kept ones never replace each other.
        ASSERT_EQ(Kept().size(), ++kept);
        EXPECT_FALSE(std::filesystem::exists(File()));  // nothing changed, so nothing was written
    }
    // Compared as multisets because the order of the kept names is not the order of the cases: a
    // serial of 10 sorts before 2, and the second may change during the loop.
    std::multiset<std::string> texts, keptTexts;
    for (const Case& c : cases) texts.insert(c.text);
    // A kept file that cannot be read becomes "?", which matches none of the case texts and so
    // fails the comparison.
    for (const auto& file : Kept()) keptTexts.insert(ReadFile(file).value_or("?"));
    EXPECT_EQ(keptTexts, texts);
}

TEST_F(KeyValueSettingsTest, CorruptFileDoesNotBlockNewSaves) {
    ASSERT_TRUE(WriteFileAtomic(File(), "{garbage"));
    LogCapture log;
    {
        KeyValueSettings settings(File());
        // The bad file has already been moved aside by the constructor, so the destructor's save
        // finds the path free.
        settings.SetInt("total_spent", 5);
    }
    EXPECT_EQ(KeyValueSettings(File()).GetInt("total_spent"), 5);
    ASSERT_EQ(Kept().size(), 1u);
    EXPECT_EQ(ReadFile(Kept()[0]), "{garbage");
}

TEST_F(KeyValueSettingsTest, AFileThatCannotBeReadIsNeverWrittenOverInThatRun) {
    // A FIFO in the file's place: the start neither waits on it nor replaces it, and says so.
    ASSERT_TRUE(testsupport::MakeFifo(File()));
    LogCapture log;
    RecordHealth health;
    std::unique_ptr<KeyValueSettings> settings;
    // The object is created inside the guarded call because the constructor does the reading. It
    // is held by pointer so that it outlives the lambda.
    EXPECT_TRUE(testsupport::FinishesWithoutWaiting(
        File(), [&] { settings = std::make_unique<KeyValueSettings>(File(), &health); }));
    // Changes in memory are still accepted after an unreadable start. Only the write is refused,
    // so the store stays dirty.
    settings->SetInt("a", 1);
    EXPECT_FALSE(settings->Save());
    EXPECT_TRUE(settings->IsDirty());
    settings.reset();  // the destructor's save is refused too
    EXPECT_TRUE(std::filesystem::is_fifo(File()));
    EXPECT_TRUE(Kept().empty());
    // The health object lives outside the settings, so the refusal can still be seen once they are
    // destroyed. The problem reported is the unreadable file and not the saves that followed from
    // it.
    EXPECT_TRUE(health.SaveFailed());
    EXPECT_EQ(health.TakeUntold(), RecordHealth::Problem::Unreadable);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Settings] cannot save settings."));
}

TEST_F(KeyValueSettingsTest, FailedSaveIsLoggedAndStaysPending) {
    LogCapture log;
    KeyValueSettings settings(File());
    settings.SetInt("a", 1);
    // Created after the constructor has run, so the store had a normal start with no file and only
    // the save meets the obstacle.
    std::filesystem::create_directories(File());  // a folder where the file should go
    EXPECT_FALSE(settings.Save());
    EXPECT_TRUE(settings.IsDirty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Settings] cannot save settings"));
    std::filesystem::remove(File());
    // The failed attempt kept the change pending, so a second Save writes it without another
    // SetInt.
    EXPECT_TRUE(settings.Save());
    EXPECT_EQ(KeyValueSettings(File()).GetInt("a"), 1);
}

}  // namespace
}  // namespace engine
