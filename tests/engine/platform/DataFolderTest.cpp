/*
 * Checks where the data folder ends up: an explicit folder first, then the XDG location, then the
 * one under the home directory. Resolve takes the explicit path and the environment values as
 * arguments, so the tests pass made-up values and leave the real environment alone. A successful
 * call yields an absolute root that exists on disk, from which Path builds file names. A failed
 * one yields no folder and an error text.
 */
#include "engine/platform/DataFolder.hpp"

#include <gtest/gtest.h>

#include "engine/platform/AtomicFile.hpp"
#include "tests/support/ScratchDir.hpp"

namespace engine {
namespace {

using testsupport::ScratchDir;

TEST(DataFolderTest, ChoosesFolderByPrecedence) {
    ScratchDir dir;
    const std::string xdg = (dir / "xdg").string();
    const std::string home = (dir / "home").string();
    struct Case {
        const char* name;
        std::filesystem::path explicitDir;
        DataFolderEnv env;
        std::filesystem::path expected;
    };
    const Case cases[] = {
        {"explicit wins", dir / "chosen", {xdg, home}, dir / "chosen"},
        {"xdg before home", {}, {xdg, home}, dir / "xdg" / "zavrok"},
        {"home when no xdg", {}, {"", home}, dir / "home" / ".local" / "share" / "zavrok"},
        {"relative xdg ignored", {}, {"relative/data", home}, dir / "home" / ".local" / "share" / "zavrok"},
        {"trailing slash dropped", (dir / "slash").string() + "/", {}, dir / "slash"},
    };
    // The third and fourth cases expect the same folder, so the fourth also shows that Resolve
    // accepts one that is already there.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        std::optional<DataFolder> folder = DataFolder::Resolve(c.explicitDir, c.env, &error);
        ASSERT_TRUE(folder) << error;
        // Path comparison goes element by element, and "slash/" has an empty last element that
        // "slash" lacks. The trailing slash case therefore fails unless the slash is really
        // dropped.
        EXPECT_EQ(folder->Root(), c.expected);
        // The test creates none of these folders itself, so Resolve must have made them, parents
        // included.
        EXPECT_TRUE(std::filesystem::is_directory(c.expected));
    }
}

TEST(DataFolderTest, RelativeExplicitFolderBecomesAbsolute) {
    ScratchDir dir;
    const auto previous = std::filesystem::current_path();
    // The working directory belongs to the whole process. It is put back before the first ASSERT,
    // which could otherwise return and leave later tests in a deleted folder.
    std::filesystem::current_path(dir.Root());
    std::optional<DataFolder> folder = DataFolder::Resolve("data", {});
    std::filesystem::current_path(previous);
    ASSERT_TRUE(folder);
    // The root is checked after the working directory has changed back, so it must have been made
    // absolute inside Resolve and not at the time of use.
    EXPECT_EQ(folder->Root(), dir / "data");
    EXPECT_EQ(folder->Path("GameData.dat"), dir / "data" / "GameData.dat");
}

TEST(DataFolderTest, FailsWithoutAnyLocationOrWhenAFileIsInTheWay) {
    ScratchDir dir;
    std::string error;
    EXPECT_FALSE(DataFolder::Resolve({}, {"", ""}, &error));
    EXPECT_FALSE(error.empty());

    ASSERT_TRUE(WriteFileAtomic(dir / "file", "x"));
    // Cleared so that the text of the first failure cannot satisfy the check on the second.
    error.clear();
    // The explicit path is a regular file, so no folder can be made there. With an empty
    // environment there is also nothing to fall back on.
    EXPECT_FALSE(DataFolder::Resolve(dir / "file", {}, &error));
    EXPECT_NE(error.find("file"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
