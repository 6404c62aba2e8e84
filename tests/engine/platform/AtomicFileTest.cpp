/*
 * Checks that a file write either replaces the target completely or leaves the old one as it was,
 * and that damaged files are put aside under names of their own. Each test gets a fresh directory
 * from the fixture and compares its list of entries with what should be there, so a leftover
 * temporary shows up as an extra name. Writes go through WriteFileAtomic and are read back with
 * ReadFile. The later tests build on the same two calls to check the kept copies and the bounded
 * read.
 */
#include "engine/platform/AtomicFile.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "tests/support/ScratchDir.hpp"

namespace engine {
namespace {

using testsupport::ScratchDir;

class AtomicFileTest : public ::testing::Test {
protected:
    ScratchDir dir;
};

TEST_F(AtomicFileTest, ReplacesContentAndLeavesNoTemporary) {
    const auto path = dir / "GameData.dat";
    // The cases run in order against one path, so each write after the first has to replace a file
    // that already exists. The shorter and the empty content would expose a write that leaves the
    // tail of the 100000-byte file behind.
    struct Case {
        std::string content;
    };
    // Longer, then shorter, then empty, then bytes that are not text: the file is exactly the last write.
    const Case cases[] = {{std::string(100000, 'x')}, {"{\"Level\":3}"}, {""}, {std::string("a\0b\nc", 5)}};
    for (const Case& c : cases) {
        std::string error;
        ASSERT_TRUE(WriteFileAtomic(path, c.content, &error)) << error;
        EXPECT_EQ(ReadFile(path), c.content);
        // The list must hold the target alone. A temporary that was not renamed or removed would
        // appear here as a second name.
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{"GameData.dat"});
    }
}

TEST_F(AtomicFileTest, CreatesMissingParentFolders) {
    // Neither "a" nor "b" exists yet, so the write has to create both before it can place the
    // file.
    const auto path = dir / "a" / "b" / "c.json";
    ASSERT_TRUE(WriteFileAtomic(path, "{}"));
    EXPECT_EQ(ReadFile(path), "{}");
}

TEST_F(AtomicFileTest, FailedWriteKeepsOldFileAndCleansUp) {
    // A folder in the file's place makes the final rename fail after the temporary was fully written.
    const auto path = dir / "save";
    // The folder is also given a file, because a rename can replace an empty folder on some calls
    // but not one with content, and because the file proves the folder was not emptied.
    std::filesystem::create_directory(path);
    std::filesystem::path inside = path / "keep.txt";
    ASSERT_TRUE(WriteFileAtomic(inside, "old"));

    std::string error;
    EXPECT_FALSE(WriteFileAtomic(path, "new", &error));
    // The message has to name the target path, so that a caller can log it without adding the path
    // itself.
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    // Entries lists the top level only: keep.txt inside "save" is not in it, while a temporary
    // left beside "save" would be.
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"save"});
    EXPECT_EQ(ReadFile(inside), "old");
}

TEST_F(AtomicFileTest, UnwritableFolderReportsError) {
    // The permission bits set below do not bind root, so the write would succeed there and the
    // test would fail for the wrong reason.
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
    const auto folder = dir / "locked";
    std::filesystem::create_directory(folder);
    ASSERT_TRUE(WriteFileAtomic(folder / "f.txt", "old"));
    // Without the write bit no name can be added to or replaced in the folder. The execute bit
    // stays, since f.txt could not be reached by path without it.
    std::filesystem::permissions(folder,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    std::string error;
    // EXPECT is used instead of ASSERT so that a failure here does not return before the
    // permissions are restored below.
    EXPECT_FALSE(WriteFileAtomic(folder / "f.txt", "new", &error));
    EXPECT_FALSE(error.empty());
    // Removing f.txt later needs write permission on its folder, so the bits go back before the
    // directory is torn down.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    EXPECT_EQ(ReadFile(folder / "f.txt"), "old");
}

TEST_F(AtomicFileTest, ReadFileOfMissingOrFolderIsNone) {
    std::string error;
    EXPECT_EQ(ReadFile(dir / "missing.json", &error), std::nullopt);
    EXPECT_NE(error.find("missing.json"), std::string::npos) << error;
    // A folder exists but has no bytes to read, so it gives nullopt just as a missing path does.
    // Calling without an error string is allowed too.
    EXPECT_EQ(ReadFile(dir.Root()), std::nullopt);
}

// The result is dereferenced unchecked, which holds because these parts form a real date and time.
// The kept names below spell it as 20261218-093015.
const DateTime STAMP = *DateTime::FromParts(2026, 12, 18, 9, 30, 15);

TEST_F(AtomicFileTest, KeptFilesCarryTheirTimeAndNeverReplaceOneAnother) {
    const auto path = dir / "GameData.dat";
    // Without a serial the name ends at the time. A serial of 3 adds "-3", which tells apart files
    // kept within the same second.
    EXPECT_EQ(CorruptPath(path, STAMP), dir / "GameData.dat.corrupt-20261218-093015");
    EXPECT_EQ(CorruptPath(path, STAMP, 3), dir / "GameData.dat.corrupt-20261218-093015-3");

    // Moved aside twice and copied once in the same second: three files, each with what it was given.
    ASSERT_TRUE(WriteFileAtomic(path, "first bad"));
    // The first file takes the plain name. The next finds that name in use and takes serial 2, and
    // the copy after it takes 3, because the stamp is the same for all of them.
    EXPECT_EQ(KeepCorrupt(path, STAMP), CorruptPath(path, STAMP));
    ASSERT_TRUE(WriteFileAtomic(path, "second bad"));
    EXPECT_EQ(KeepCorrupt(path, STAMP), CorruptPath(path, STAMP, 2));
    ASSERT_TRUE(WriteFileAtomic(path, "read with damage"));
    // KeepCopy is given the content as well as the path, so the kept file holds the text the
    // caller read.
    EXPECT_EQ(KeepCopy(path, "read with damage", STAMP), CorruptPath(path, STAMP, 3));

    EXPECT_EQ(ReadFile(CorruptPath(path, STAMP)), "first bad");
    EXPECT_EQ(ReadFile(CorruptPath(path, STAMP, 2)), "second bad");
    EXPECT_EQ(ReadFile(CorruptPath(path, STAMP, 3)), "read with damage");
    EXPECT_EQ(ReadFile(path), "read with damage") << "a copy leaves the original in place";
    // Three kept files and the original, which only KeepCorrupt moves away.
    EXPECT_EQ(dir.Entries().size(), 4u);
}

TEST_F(AtomicFileTest, KeepCorruptOfMissingFileFails) {
    std::string error;
    EXPECT_FALSE(KeepCorrupt(dir / "nothing", STAMP, &error));
    EXPECT_FALSE(error.empty());
    // A failed move must not leave an empty kept file behind.
    EXPECT_TRUE(dir.Entries().empty());
}

TEST_F(AtomicFileTest, ReadRegularFileSortsWhatItFinds) {
    ASSERT_TRUE(WriteFileAtomic(dir / "small", "12345"));
    // No process opens the other end of this FIFO, so a plain blocking open for reading would hang
    // the test here.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "folder");
    struct Case {
        const char* name;
        std::uintmax_t maxBytes;
        ReadStatus status;
        std::string content;
    };
    const Case cases[] = {
        {"small", 5, ReadStatus::Read, "12345"},  // exactly at the limit
        {"small", 4, ReadStatus::TooLarge, ""},
        {"missing", 100, ReadStatus::Missing, ""},
        // A FIFO with no writer would block an ordinary open for ever; it is refused at once.
        {"fifo", 100, ReadStatus::Failed, ""},
        {"folder", 100, ReadStatus::Failed, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at most " + std::to_string(c.maxBytes));
        const FileRead read = ReadRegularFile(dir / c.name, c.maxBytes);
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.content, c.content);
        // Every ending other than Read comes with an error naming the file and with empty content,
        // so a file over the limit gives no partial text.
        if (c.status != ReadStatus::Read) {
            EXPECT_NE(read.error.find(c.name), std::string::npos) << read.error;
        }
    }
}

}  // namespace
}  // namespace engine
