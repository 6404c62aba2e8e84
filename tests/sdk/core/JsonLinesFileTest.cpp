// The append-only record file: whole lines into a regular file, and nothing else in its place.

#include "sdk/core/JsonLinesFile.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/platform/Log.hpp"
#include "tests/support/FifoGuard.hpp"
#include "tests/support/ScratchDir.hpp"

namespace sdk {
namespace {

// Binary mode keeps the newline bytes untouched, so the tests compare exact file contents. A file
// that cannot be opened reads as an empty string.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class JsonLinesFileTest : public ::testing::Test {
protected:
    // The logs folder does not exist at first: a test that plants something at this path has to
    // create the parent itself.
    std::filesystem::path Path() const { return dir / "logs" / "analytics.jsonl"; }
    engine::LogCapture log;
    testsupport::ScratchDir dir;
};

TEST_F(JsonLinesFileTest, AppendsWholeLinesCreatingFolderAndFile) {
    JsonLinesFile file(Path(), "[Analytics]");
    EXPECT_TRUE(file.CanWrite());
    EXPECT_TRUE(file.Append(R"({"a":1})"));
    EXPECT_TRUE(file.Append(R"({"b":2})"));
    // The records are passed without a line end, so the newline after each one comes from Append.
    EXPECT_EQ(ReadText(Path()), "{\"a\":1}\n{\"b\":2}\n");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(JsonLinesFileTest, ALinkInTheFilesPlaceIsNotFollowed) {
    const auto target = dir / "GameData.dat";
    { std::ofstream(target) << "the record"; }
    std::filesystem::create_directories(Path().parent_path());
    // The target exists and is writable, so an append through the link would succeed and show up
    // in its text.
    std::filesystem::create_symlink(target, Path());
    JsonLinesFile file(Path(), "[Analytics]");
    EXPECT_FALSE(file.CanWrite());
    EXPECT_FALSE(file.Append(R"({"a":1})"));
    EXPECT_FALSE(file.Append(R"({"b":2})"));
    EXPECT_EQ(ReadText(target), "the record") << "the file the link points at is untouched";
    // One CanWrite and two Append calls are refused, yet the warning is counted once.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "[Analytics] Cannot append to analytics.jsonl"), 1u)
        << "once until the next success";
}

TEST_F(JsonLinesFileTest, AFifoInTheFilesPlaceIsRefusedAtOnce) {
    std::filesystem::create_directories(Path().parent_path());
    ASSERT_TRUE(testsupport::MakeFifo(Path()));
    JsonLinesFile file(Path(), "[Analytics]");
    // Both start as true, so the checks below pass only if the lambda ran and stored two refusals.
    bool canWrite = true, appended = true;
    // No reader on the FIFO: an open that waited for one would hang the start.
    EXPECT_TRUE(testsupport::FinishesWithoutWaiting(Path(), [&] {
        canWrite = file.CanWrite();
        appended = file.Append(R"({"a":1})");
    }));
    EXPECT_FALSE(canWrite);
    EXPECT_FALSE(appended);
    // Either text will do: the open itself may fail for want of a reader, or the opened file may
    // be recognised as a FIFO.
    EXPECT_TRUE(log.Contains("not a regular file") || log.Contains("No such device"));
}

}  // namespace
}  // namespace sdk
