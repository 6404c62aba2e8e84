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
    struct Case {
        std::string content;
    };
    // Longer, then shorter, then empty, then bytes that are not text: the file is exactly the last write.
    const Case cases[] = {{std::string(100000, 'x')}, {"{\"Level\":3}"}, {""}, {std::string("a\0b\nc", 5)}};
    for (const Case& c : cases) {
        std::string error;
        ASSERT_TRUE(WriteFileAtomic(path, c.content, &error)) << error;
        EXPECT_EQ(ReadFile(path), c.content);
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{"GameData.dat"});
    }
}

TEST_F(AtomicFileTest, CreatesMissingParentFolders) {
    const auto path = dir / "a" / "b" / "c.json";
    ASSERT_TRUE(WriteFileAtomic(path, "{}"));
    EXPECT_EQ(ReadFile(path), "{}");
}

TEST_F(AtomicFileTest, FailedWriteKeepsOldFileAndCleansUp) {
    // A folder in the file's place makes the final rename fail after the temporary was fully written.
    const auto path = dir / "save";
    std::filesystem::create_directory(path);
    std::filesystem::path inside = path / "keep.txt";
    ASSERT_TRUE(WriteFileAtomic(inside, "old"));

    std::string error;
    EXPECT_FALSE(WriteFileAtomic(path, "new", &error));
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"save"});
    EXPECT_EQ(ReadFile(inside), "old");
}

TEST_F(AtomicFileTest, UnwritableFolderReportsError) {
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
    const auto folder = dir / "locked";
    std::filesystem::create_directory(folder);
    ASSERT_TRUE(WriteFileAtomic(folder / "f.txt", "old"));
    std::filesystem::permissions(folder,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    std::string error;
    EXPECT_FALSE(WriteFileAtomic(folder / "f.txt", "new", &error));
    EXPECT_FALSE(error.empty());
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    EXPECT_EQ(ReadFile(folder / "f.txt"), "old");
}

TEST_F(AtomicFileTest, ReadFileOfMissingOrFolderIsNone) {
    std::string error;
    EXPECT_EQ(ReadFile(dir / "missing.json", &error), std::nullopt);
    EXPECT_NE(error.find("missing.json"), std::string::npos) << error;
    EXPECT_EQ(ReadFile(dir.Root()), std::nullopt);
}

TEST_F(AtomicFileTest, KeepCorruptMovesFileAsideReplacingOlderCopy) {
    const auto path = dir / "GameData.dat";
    ASSERT_TRUE(WriteFileAtomic(path, "first bad"));
    ASSERT_TRUE(KeepCorrupt(path));
    ASSERT_TRUE(WriteFileAtomic(path, "second bad"));
    ASSERT_TRUE(KeepCorrupt(path));

    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"GameData.dat.corrupt"});
    EXPECT_EQ(ReadFile(CorruptPath(path)), "second bad");
}

TEST_F(AtomicFileTest, KeepCorruptOfMissingFileFails) {
    std::string error;
    EXPECT_FALSE(KeepCorrupt(dir / "nothing", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(dir.Entries().empty());
}

}  // namespace
}  // namespace engine
