// A record file: the five ways a load ends, what is kept of a file that cannot be used, the temporaries of
// cut-off saves swept at a load, atomic saves with their log lines, and what the run's record health
// remembers and tells.

#include "engine/platform/RecordFile.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/AtomicFile.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/RecordHealth.hpp"
#include "tests/support/FifoGuard.hpp"
#include "tests/support/ScratchDir.hpp"

namespace engine {
namespace {

using testsupport::ScratchDir;

// In order: the line for a missing file, for a failed read, for a completed save and for a failed
// save, then the prefix that other messages start with.
constexpr RecordFileLines LINES{"[T] No file yet.", "[T] Read file no found.", "[T] Write file completed.",
                                "[T] Write file failed.", "[T]"};

// A parser of a toy record: "ok", "ok but" (parsed with a damaged field) or anything else (not parsed).
RecordParse Parse(std::string_view text) {
    // The three branches lead to three results of Load: "ok" to Loaded, "ok but" to Repaired and
    // anything else, empty text included, to Corrupt.
    RecordParse result;
    if (text == "ok") {
        result.parsed = true;
    } else if (text == "ok but") {
        result.parsed = true;
        result.issues.Add("field \"Level\" holds a string where a whole number goes");
    } else {
        result.error = "not a toy record";
    }
    return result;
}

class RecordFileTest : public ::testing::Test {
protected:
    // The fixed start time decides the names of kept files: 09:30:15 on 18 December 2026 becomes
    // 20261218-093015, which Kept spells out.
    RecordFileTest()
        : clock(*DateTime::FromParts(2026, 12, 18, 9, 30, 15), Clock::Drive::Frames), health(&clock) {}

    std::filesystem::path Path() const { return dir / "GameData.dat"; }
    // The first file kept in a given second has no number. The second one ends in "-2".
    std::filesystem::path Kept(int serial = 1) const {
        return serial == 1 ? dir / "GameData.dat.corrupt-20261218-093015"
                           : dir / ("GameData.dat.corrupt-20261218-093015-" + std::to_string(serial));
    }
    // Each call builds a new object. What has to last between calls sits in the file or in the
    // shared health.
    RecordFile File() { return RecordFile(Path(), LINES, &health); }

    LogCapture log;
    ScratchDir dir;
    // Declared before health, which is given its address: members are built in this order and
    // destroyed in reverse, so the clock outlives its user.
    Clock clock;
    RecordHealth health;
};

TEST_F(RecordFileTest, AMissingFileIsAFreshStartWithOneLineAndNothingWritten) {
    EXPECT_EQ(File().Load(Parse), RecordLoad::Missing);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[T] No file yet.\n <path>: " + Path().string()));
    // A first start is normal, so it gives one Info line and neither an error nor an untold
    // problem.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(dir.Empty());
    EXPECT_FALSE(health.HasUntold());
}

TEST_F(RecordFileTest, AParsedFileLoadsSilentlyAndIsLeftAlone) {
    ASSERT_TRUE(WriteFileAtomic(Path(), "ok"));
    EXPECT_EQ(File().Load(Parse), RecordLoad::Loaded);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"GameData.dat"});
}

TEST_F(RecordFileTest, FilesThatDoNotParseAreMovedAsideAndNeverReplaceOneAnother) {
    // One byte above the limit. The content is plain spaces, since the size alone must be enough
    // to refuse it.
    const std::string tooLarge(RecordFile::MAX_BYTES + 1, ' ');
    const std::string texts[] = {"{broken", "", tooLarge};
    int serial = 0;
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.size());
        // The clock stays at the same second, so the three files get the plain name, "-2" and
        // "-3". The loop counter follows that.
        ++serial;
        log.Clear();
        ASSERT_TRUE(WriteFileAtomic(Path(), text));
        EXPECT_EQ(File().Load(Parse), RecordLoad::Corrupt);
        EXPECT_FALSE(std::filesystem::exists(Path()));
        EXPECT_EQ(ReadFile(Kept(serial)), text);
        ASSERT_EQ(log.Lines().size(), 1u) << "one line says what and where";
        const std::string line = log.Lines()[0].text;
        // rfind with position 0 can match only at the start, so this is a test for how the line
        // begins.
        EXPECT_EQ(line.rfind("[T] Read file no found.\n <path>: " + Path().string() + "\n <error>: ", 0), 0u)
            << line;
        EXPECT_NE(line.find("kept as " + Kept(serial).string()), std::string::npos) << line;
    }
    // The log is cleared at the top of the loop only, so it still holds the line for the last
    // text, the oversized one.
    EXPECT_NE(log.Lines()[0].text.find("larger than the 4194304 bytes"), std::string::npos);
    EXPECT_EQ(dir.Entries().size(), 3u);
    EXPECT_FALSE(health.HasUntold()) << "a fresh start after a damaged file is no failure of this run";
    // A corrupt file was moved away and nothing is left to protect, so saving goes on. An
    // unreadable file is still in place and blocks it.
    EXPECT_TRUE(File().Save("ok"));
}

TEST_F(RecordFileTest, DamagedFieldsLoadAndTheOriginalIsCopiedBeforeTheNextSave) {
    ASSERT_TRUE(WriteFileAtomic(Path(), "ok but"));
    RecordFile file = File();
    EXPECT_EQ(file.Load(Parse), RecordLoad::Repaired);
    // Checked before any save: the copy is made during Load, while the damaged original is still
    // on disk.
    EXPECT_EQ(ReadFile(Kept()), "ok but");
    EXPECT_EQ(ReadFile(Path()), "ok but") << "the record goes on from the file it was read from";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[T] " + Path().string() +
                                                    " holds fields that keep their "
                                                    "defaults: field \"Level\" holds a string"));
    EXPECT_TRUE(log.Contains("kept as " + Kept().string()));
    EXPECT_TRUE(file.Save("ok"));
    EXPECT_EQ(ReadFile(Kept()), "ok but");
}

TEST_F(RecordFileTest, AFileThatCannotBeReadIsLeftInPlaceAndNotWrittenOverThisRun) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*make)(const std::filesystem::path&);
    };
    const Case cases[] = {
        {"a FIFO", [](const std::filesystem::path& p) { ASSERT_TRUE(testsupport::MakeFifo(p)); }},
        {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the object left by the case before. This has to work for a FIFO as well as a
        // folder, so it is not a plain file removal.
        std::filesystem::remove_all(Path());
        c.make(Path());
        const auto kind = std::filesystem::status(Path()).type();
        // Each case has its own health. A shared one would carry over the refusal and the problem
        // already told for the same path.
        RecordHealth runHealth(&clock);
        RecordFile file(Path(), LINES, &runHealth);
        log.Clear();
        // Starts with a value the test does not expect, so a load that never ran cannot pass for
        // Unreadable.
        RecordLoad result = RecordLoad::Loaded;
        EXPECT_TRUE(testsupport::FinishesWithoutWaiting(Path(), [&] { result = file.Load(Parse); }));
        EXPECT_EQ(result, RecordLoad::Unreadable);
        EXPECT_TRUE(log.Contains(LogLevel::Error,
                                 "[T] Read file no found.\n <path>: " + Path().string() + "\n <error>: "));
        EXPECT_TRUE(log.Contains("not written over in this run"));

        EXPECT_FALSE(file.Save("ok"));
        // This object has not loaded anything. It refuses because the health it shares remembers
        // the path, so the block holds for other writers too.
        EXPECT_FALSE(RecordFile(Path(), LINES, &runHealth).Save("ok")) << "every writer of the path refuses";
        // Two lines, one for each refused save: refusals are logged each time even though the
        // player-facing problem is reported once.
        EXPECT_EQ(log.Count(LogLevel::Error, "[T] Write file failed.\n <path>: " + Path().string()), 2u);
        EXPECT_EQ(std::filesystem::status(Path()).type(), kind) << "left exactly as it was";
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{"GameData.dat"});
        EXPECT_TRUE(runHealth.SaveFailed());
        EXPECT_EQ(runHealth.TakeUntold(), RecordHealth::Problem::Unreadable);
        // TakeUntold hands over a problem and clears it, so a second call finds nothing, even
        // after two refused saves.
        EXPECT_EQ(runHealth.TakeUntold(), std::nullopt) << "the refused saves are not told again";
    }
}

TEST_F(RecordFileTest, ALoadRemovesTheTemporariesOfCutOffSavesOfItsFileAndNothingElse) {
    ASSERT_TRUE(WriteFileAtomic(Path(), "ok"));
    // Writes directly under the given name, because an atomic write would create a temporary of
    // its own. The stream closes at the end of the statement, so these files are not held open.
    auto write = [&](const std::string& name, std::string_view text) {
        std::ofstream(dir / name, std::ios::binary) << text;
    };
    // What saves killed between their temporary and its rename leave behind: empty or half written.
    write("GameData.dat.tmp-a1B2c3", "");
    write("GameData.dat.tmp-ZZZZZZ", "{\"Lev");
    // Not ours to remove: other names, another record's temporary, a kept file, one a live save holds.
    write("GameData.dat.tmp-notes", "x");
    // The removed names have exactly six letters or digits after ".tmp-". This one has seven and
    // "notes" has five, so both stay.
    write("GameData.dat.tmp-a1B2c3d", "x");
    write("GameLevelSave.dat.tmp-a1B2c3", "x");
    write("GameData.dat.corrupt-20261218-093015", "x");
    write("GameData.dat.tmp-live00", "{");
    // The name has the right form for removal, so only the lock can save this file. A flock
    // belongs to the open file and not to the process, so it also conflicts with another open made
    // by this same process.
    const int live = ::open((dir / "GameData.dat.tmp-live00").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(live, 0);
    ASSERT_EQ(::flock(live, LOCK_EX), 0);

    EXPECT_EQ(File().Load(Parse), RecordLoad::Loaded);
    ::close(live);
    // The lock was held for the whole load, and closing the descriptor afterwards releases it
    // without removing the file.
    EXPECT_EQ(dir.Entries(),
              (std::vector<std::string>{"GameData.dat", "GameData.dat.corrupt-20261218-093015",
                                        "GameData.dat.tmp-a1B2c3d", "GameData.dat.tmp-live00",
                                        "GameData.dat.tmp-notes", "GameLevelSave.dat.tmp-a1B2c3"}));
    for (const char* name : {"GameData.dat.tmp-a1B2c3", "GameData.dat.tmp-ZZZZZZ"}) {
        EXPECT_TRUE(log.Contains(LogLevel::Info, "[T] removed " + (dir / name).string() +
                                                     ": the temporary of a save that was cut off"))
            << name;
    }
    // One line for each removed temporary. The record itself parsed and adds none.
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(RecordFileTest, ASaveLogsThePathAtInfoAndTheContentOnlyAtDebug) {
    ASSERT_TRUE(File().Save("{\"Level\": 3}"));
    EXPECT_EQ(ReadFile(Path()), "{\"Level\": 3}");
    // Both levels use this same beginning, so the checks below tell the lines apart by level and
    // by whether the content follows.
    const std::string head = "[T] Write file completed.\n <path>: " + Path().string();
    ASSERT_EQ(log.Count(LogLevel::Info, head), 1u);
    EXPECT_FALSE(log.Contains(LogLevel::Info, "<content>"));
    EXPECT_TRUE(log.Contains(LogLevel::Debug, head + "\n <content>: {\"Level\": 3}"));
    EXPECT_FALSE(health.SaveFailed());
}

TEST_F(RecordFileTest, AFailingSaveIsToldOnceUntilItSucceedsAgain) {
    std::filesystem::create_directory(Path());  // nothing can be renamed over a folder
    RecordFile file = File();
    // Every attempt is logged, but the run's health reports the failure only once.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(file.Save("ok"));
    EXPECT_EQ(
        log.Count(LogLevel::Error, "[T] Write file failed.\n <path>: " + Path().string() + "\n <error>: "),
        3u);
    EXPECT_TRUE(health.SaveFailed());
    EXPECT_EQ(health.TakeUntold(), RecordHealth::Problem::SaveFailed);
    EXPECT_FALSE(health.HasUntold());

    // The folder is empty, so a plain remove takes it away and the path is free for the file.
    std::filesystem::remove(Path());
    EXPECT_TRUE(file.Save("ok"));
    // SaveFailed covers the whole run and is not reset by a success. What the success resets is
    // whether a new failure will be told.
    EXPECT_TRUE(health.SaveFailed()) << "the run still had a failed save";
    std::filesystem::remove(Path());
    std::filesystem::create_directory(Path());
    EXPECT_FALSE(file.Save("ok"));
    // Without the successful save in between, this failure would count as part of the first one
    // and nothing would be left to take.
    EXPECT_EQ(health.TakeUntold(), RecordHealth::Problem::SaveFailed) << "a new failure after a success";
}

TEST(RecordIssuesTest, ListsTheFirstFewAndCountsTheRest) {
    RecordIssues issues;
    EXPECT_TRUE(issues.Empty());
    EXPECT_EQ(issues.Summary(), "");
    // Eleven issues are added and the summary names the first eight, f0 to f7, which leaves 11 - 8
    // = 3 for the closing count.
    for (int i = 0; i < 11; ++i) issues.Add("f" + std::to_string(i));
    EXPECT_EQ(issues.Count(), 11u);
    EXPECT_EQ(issues.Summary(), "f0; f1; f2; f3; f4; f5; f6; f7; and 3 more");
}

}  // namespace
}  // namespace engine
