// Runs every script of tests/e2e/ on the real binary, headless in the play scene, and checks that it ends
// with status 0: each `expect` line of a script asserts through the exit status.
//
// A script may be split into several runs by lines "#-- restart": each part is a new process on the same
// data folder (a save must survive it). Files in tests/e2e/NAME.data/ are copied into the data folder first.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/Subprocess.hpp"
#include "tests/support/ScratchDir.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;
using test::ProcessResult;
using test::Subprocess;

const fs::path E2E_DIR = fs::path(ZAVROK_SOURCE_DIR) / "tests" / "e2e";
constexpr const char* RESTART = "#-- restart";
// A fixed start keeps the quests' and the spin's dates the same in every run.
constexpr const char* FAKE_NOW = "2026-06-01T10:00:00";

std::vector<std::string> Scripts() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(E2E_DIR, ec))
        if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> Runs(const fs::path& script) {
    std::ifstream in(script);
    std::vector<std::string> runs(1);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(RESTART, 0) == 0) {
            runs.emplace_back();
            continue;
        }
        runs.back() += line + "\n";
    }
    return runs;
}

class E2eTest : public ::testing::TestWithParam<std::string> {
protected:
    testsupport::ScratchDir data;
    testsupport::ScratchDir elsewhere;
};

TEST_P(E2eTest, ScriptRunsToItsEndWithEveryExpectationMet) {
    const fs::path script = E2E_DIR / (GetParam() + ".txt");
    const fs::path fixture = E2E_DIR / (GetParam() + ".data");
    if (fs::is_directory(fixture)) fs::copy(fixture, data.Root(), fs::copy_options::recursive);

    const std::vector<std::string> runs = Runs(script);
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE("run " + std::to_string(i + 1) + " of " + script.string());
        const ProcessResult r = Subprocess::Run(
            {"--headless", "--data-dir", data.Root().string(), "--fake-now", FAKE_NOW, "--start-scene",
             "Game", "--script", "-"},
            runs[i], {"XDG_DATA_HOME=" + elsewhere.Root().string(), "HOME=" + elsewhere.Root().string()});
        ASSERT_TRUE(r.exited) << "killed or timed out\n" << r.err;
        // stdout holds the script's answers: the failing expectation's line says what differed.
        ASSERT_EQ(r.status, 0) << r.out;
        EXPECT_EQ(r.out.find("\"error\""), std::string::npos) << r.out;
    }
    EXPECT_TRUE(elsewhere.Empty()) << "a run wrote outside --data-dir";
}

INSTANTIATE_TEST_SUITE_P(Scripts, E2eTest, ::testing::ValuesIn(Scripts()),
                         [](const auto& info) { return info.param; });

TEST(E2eWindowTest, AHeadlessRunPlaysAtTheSizeOfItsWindowFromTheFirstFrame) {
    // Taps and framing follow the surface's size before any frame is drawn, so scripts hold at any size.
    for (const char* size : {"1280x720", "600x1000"}) {
        SCOPED_TRACE(size);
        testsupport::ScratchDir data;
        std::ifstream in(E2E_DIR / "level0_victory.txt");
        std::stringstream script;
        script << in.rdbuf();
        const ProcessResult r =
            Subprocess::Run({"--headless", "--window", size, "--data-dir", data.Root().string(), "--fake-now",
                             FAKE_NOW, "--start-scene", "Game", "--script", "-"},
                            script.str());
        ASSERT_TRUE(r.exited) << r.err;
        EXPECT_EQ(r.status, 0) << r.out;
    }
}

TEST(E2eScriptsTest, TheFolderHoldsTheScripts) {
    EXPECT_GE(Scripts().size(), 5u) << E2E_DIR;
}

}  // namespace
}  // namespace app
