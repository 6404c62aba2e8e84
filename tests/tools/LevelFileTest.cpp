// Level files as the editor reads and writes them: every shipped level saved unchanged is the same file byte
// for byte, and what cannot be read says which file and why.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/AtomicFile.hpp"
#include "tests/support/ScratchDir.hpp"
#include "tools/level-edit/LevelFile.hpp"

namespace leveledit {
namespace {

namespace fs = std::filesystem;

// The tests only read from this folder; whatever they write goes to a scratch directory.
const fs::path LEVELS = fs::path(ZAVROK_SOURCE_DIR) / "assets" / "LevelGames";

TEST(LevelFile, EveryShippedLevelSavedUnchangedIsTheSameFile) {
    int files = 0;
    for (const auto& entry : fs::directory_iterator(LEVELS)) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        std::string error, notes;
        const auto level = LoadLevel(entry.path(), &error, &notes);
        ASSERT_TRUE(level) << error;
        // Notes are a second channel beside the error: a level can load and still have remarks,
        // and a shipped one must have none.
        EXPECT_EQ(notes, "") << entry.path();
        // A file that cannot be read counts as empty text, so the comparison fails instead of
        // reading an empty optional.
        EXPECT_EQ(LevelText(*level), engine::ReadFile(entry.path()).value_or("")) << entry.path();
    }
    // Without this count, a folder with no levels in it would pass the loop unnoticed.
    EXPECT_GE(files, 50);
}

TEST(LevelFile, WhatCannotBeReadNamesTheFileAndWhy) {
    testsupport::ScratchDir dir;
    struct Case {
        const char* what;
        const char* text;  // null: no file at all
        const char* why;
    };
    const Case cases[] = {
        {"no file", nullptr, "Level_001.json: "},
        {"not JSON", "{\"level\": ", "Level_001.json: not valid JSON"},
        {"not a level", "{\"class\": \"Quest\"}", "Level_001.json: unknown level class \"Quest\""},
    };
    for (const Case& c : cases) {
        const fs::path file = dir / "Level_001.json";
        // Each case starts without a file, so the one with null text really tests a missing file.
        // Removing a file that is not there is no error.
        fs::remove(file);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // LoadLevel reads it.
        if (c.text) std::ofstream(file) << c.text;
        std::string error;
        EXPECT_FALSE(LoadLevel(file, &error)) << c.what;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.what << ": " << error;
    }
}

TEST(LevelFile, ASavedLevelReadsBackAsTheSameTemplate) {
    std::string error;
    auto level = LoadLevel(LEVELS / "Level_004.json", &error);
    ASSERT_TRUE(level) << error;
    // Both numbers are exact in binary, so they can be compared with == after the trip through
    // text.
    level->lstRoom[2].posSpace = {0.5f, -0.25f};
    level->levelData.lstLevelRow[1].lstCellLevel[0].lstCharData.push_back({game::CharID::ENEMY0_1, -7});
    testsupport::ScratchDir dir;
    // Nothing has made the LevelGames folder in the scratch directory, so SaveLevel has to create
    // it.
    ASSERT_TRUE(SaveLevel(*level, dir / "LevelGames" / "Level_004.json", &error)) << error;
    const auto back = LoadLevel(dir / "LevelGames" / "Level_004.json", &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(LevelText(*back), LevelText(*level));
    EXPECT_EQ(back->lstRoom[2].posSpace, (engine::Vec2{0.5f, -0.25f}));
    EXPECT_EQ(back->levelData.lstLevelRow[1].lstCellLevel[0].lstCharData.back(),
              (game::CharData{game::CharID::ENEMY0_1, -7}));
}

}  // namespace
}  // namespace leveledit
