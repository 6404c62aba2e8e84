/*
 * Checks how ClipLibrary turns recipe files into clips and how long it holds on to them. The
 * fixture writes two readable recipes and one truncated JSON text into a scratch folder and points
 * Resources at it. Each test then asks a fresh library for clips by path, without the .json
 * extension, and looks at sharing, preparation, logging or rebuilding.
 */
#include "engine/audio/ClipLibrary.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/object/Resources.hpp"
#include "engine/platform/Log.hpp"
#include "tests/support/ScratchDir.hpp"

namespace engine {
namespace {

class ClipLibraryTest : public ::testing::Test {
protected:
    ClipLibraryTest() {
        Write("Sounds/beep.json", R"({"layers": [{"frequency": 880, "duration": 0.1}]})");
        // At tempo 60 a beat lasts one second, so two notes of one beat each give the 2 second
        // loop expected below.
        Write("Sounds/Music/boop.json", R"({"loop": true, "tempo": 60, "instruments": {"i": {}},
            "tracks": [{"instrument": "i", "notes": "C4 E4"}]})");
        Write("Sounds/broken.json", R"({"layers": [)");
        resources.SetRoot(dir.Root());
    }
    void Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((dir / name).parent_path());
        std::ofstream(dir / name) << text;
    }

    // Members are destroyed in reverse order: the library goes before the Resources it refers to,
    // and the folder goes last.
    testsupport::ScratchDir dir;
    Resources resources;
    ClipLibrary clips{resources};
};

TEST_F(ClipLibraryTest, BuildsEachClipOnceAndNamesItAfterItsFile) {
    const AudioClipPtr beep = clips.Get("Sounds/beep");
    ASSERT_TRUE(beep);
    EXPECT_EQ(beep->Name(), "beep");
    EXPECT_NEAR(beep->Length(), 0.15f, 1e-4f);
    EXPECT_EQ(clips.Get("Sounds/beep"), beep) << "the second ask is the same clip";
    const AudioClipPtr boop = clips.Get("Sounds/Music/boop");
    ASSERT_TRUE(boop);
    EXPECT_EQ(boop->Name(), "boop");
    EXPECT_NEAR(boop->Length(), 2.0f, 1e-4f);
}

TEST_F(ClipLibraryTest, SoundsAreMadeAheadMusicWhenPlayedAndNothingIsKeptThatNobodyHolds) {
    AudioClipPtr beep = clips.Get("Sounds/beep");
    const AudioClipPtr boop = clips.Get("Sounds/Music/boop");
    // Without this wait the check on the beep would race with the worker.
    clips.WaitUntilMade();
    EXPECT_TRUE(beep->IsPrepared()) << "the worker made the sound ahead";
    EXPECT_FALSE(boop->IsPrepared()) << "a loop waits until it is played";
    // Asking for the length is what prepares the loop: IsPrepared is false just before this line
    // and true just after it.
    EXPECT_NEAR(boop->Length(), 2.0f, 1e-4f);
    EXPECT_TRUE(boop->IsPrepared());
    EXPECT_TRUE(boop->IsStreamed()) << "music keeps its notes, not its samples";
    EXPECT_FALSE(beep->IsStreamed());

    // Copied out, because the clip's own samples go away with its last reference.
    std::vector<std::int16_t> samples(static_cast<const std::int16_t*>(beep->Data()),
                                      static_cast<const std::int16_t*>(beep->Data()) + beep->Frames());
    const std::weak_ptr<const AudioClip> gone = beep;
    beep.reset();
    EXPECT_TRUE(gone.expired()) << "the library does not keep a clip nobody holds";
    const AudioClipPtr again = clips.Get("Sounds/beep");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Frames(), samples.size());
    EXPECT_EQ(std::memcmp(again->Data(), samples.data(), samples.size() * sizeof(std::int16_t)), 0)
        << "made again from its recipe, the same samples";
}

TEST_F(ClipLibraryTest, AMissingRecipeIsLoggedOnceAndStaysNull) {
    LogCapture log;
    EXPECT_FALSE(clips.Get("Sounds/nope"));
    EXPECT_FALSE(clips.Get("Sounds/nope"));
    EXPECT_FALSE(clips.Get("Sounds/broken"));
    EXPECT_EQ(log.Count(LogLevel::Error, "[Audio] no sound recipe Sounds/nope"), 1u);
    EXPECT_EQ(log.Count("[Audio] no sound recipe Sounds/broken"), 1u);
}

TEST_F(ClipLibraryTest, PreloadBuildsEveryReadableRecipeAndClearKeepsHeldClipsAlive) {
    LogCapture log;
    // Three recipes lie under Sounds, but the truncated one is not counted.
    EXPECT_EQ(clips.Preload("Sounds"), 2u);
    const AudioClipPtr held = clips.Get("Sounds/beep");
    clips.Clear();
    EXPECT_EQ(held->Name(), "beep");
    const AudioClipPtr again = clips.Get("Sounds/beep");
    // The held clip still occupies its memory, so a rebuilt one cannot share its address by
    // chance.
    EXPECT_NE(again, held) << "rebuilt after Clear";
    EXPECT_EQ(std::memcmp(again->Data(), held->Data(), held->ByteSize()), 0);
}

}  // namespace
}  // namespace engine
