// Every sound the game names is shipped as a recipe, sounds, and stays below full scale.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/audio/ClipLibrary.hpp"
#include "engine/object/Resources.hpp"
#include "engine/platform/Log.hpp"
#include "tests/engine/audio/AudioFixture.hpp"

namespace engine {
namespace {

// As a share of full scale: the largest sample magnitude that passes is 31129, since 31130 / 32768
// is just above 0.95.
constexpr float MAX_PEAK = 0.95f;

// One expected sound: its path below Sounds without the extension, the inclusive bounds of its
// length, and whether it loops. The loop flag also decides whether the clip must be streamed or
// stored.
struct Shipped {
    const char* name;
    float minSeconds, maxSeconds;
    bool loop;
};

// GoogleTest accepts only letters, digits and underscores in a parameter's name, so "Music/home_0"
// becomes "Music_home_0". Names must stay unique after this replacement.
std::string PrintName(const ::testing::TestParamInfo<Shipped>& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (c == '/') c = '_';
    return name;
}

class ShippedSoundsTest : public ::testing::TestWithParam<Shipped> {
protected:
    ShippedSoundsTest() { resources.SetRoot(std::filesystem::path(ZAVROK_SOURCE_DIR) / "assets"); }
    Resources resources;
    // Built from the Resources above, so it has to be declared after it. Each parameter gets its
    // own fixture and with it an empty library.
    ClipLibrary clips{resources};
};

TEST_P(ShippedSoundsTest, LoadsSoundsAndDoesNotClip) {
    const Shipped& s = GetParam();
    // Has to exist before the clip is asked for, so that it catches what reading the recipe logs.
    LogCapture log;
    const AudioClipPtr clip = clips.Get(std::string("Sounds/") + s.name);
    ASSERT_TRUE(clip) << s.name;
    // The message is evaluated only when the check fails, and then there is a first line for
    // front() to return.
    EXPECT_TRUE(log.Lines().empty()) << "the recipe reads without a problem: " << log.Lines().front().text;
    const std::string name = s.name;
    // For a name without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole name is
    // compared. "Music/home_0" gives "home_0".
    EXPECT_EQ(clip->Name(), name.substr(name.rfind('/') + 1));
    EXPECT_GE(clip->Length(), s.minSeconds);
    EXPECT_LE(clip->Length(), s.maxSeconds);
    EXPECT_EQ(clip->IsStreamed(), s.loop) << "music is made as it plays, sounds are stored";
    const std::vector<std::int16_t> pcm = test::Pcm16(*clip);
    // A stream that ends early would give fewer samples than the clip claims to have.
    ASSERT_EQ(pcm.size(), clip->Frames());
    int loudest = 0;
    double energy = 0;
    for (const std::int16_t sample : pcm) {
        // Widened to int because the magnitude of -32768 does not fit in 16 bits.
        loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
        energy += (sample / 32768.0) * (sample / 32768.0);
    }
    EXPECT_LE(loudest / 32768.0f, MAX_PEAK);
    // The root mean square over the whole clip, where 0.05 is about 1638 of 32768. A single loud
    // sample in a long silence passes a peak test but not this one.
    EXPECT_GT(std::sqrt(energy / static_cast<double>(pcm.size())), 0.05) << "audible, not a click of silence";
    if (s.loop) {
        // Tails wrap to the start, so the end flows into the beginning like any two neighbouring samples.
        EXPECT_LT(std::abs(pcm.front() - pcm.back()) / 32768.0f, 0.1f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Effects, ShippedSoundsTest,
    ::testing::Values(Shipped{"click", 0.01f, 0.2f, false}, Shipped{"Walk", 0.03f, 0.4f, false},
                      Shipped{"punch", 0.05f, 1, false}, Shipped{"kick", 0.05f, 1, false},
                      Shipped{"sword", 0.05f, 1, false}, Shipped{"spear", 0.05f, 1, false},
                      Shipped{"hammer", 0.05f, 1, false}, Shipped{"gun", 0.05f, 1.5f, false},
                      Shipped{"scratch", 0.05f, 1, false}, Shipped{"throb", 0.05f, 1, false},
                      Shipped{"defense", 0.05f, 1, false}, Shipped{"throwWeapon", 0.05f, 1, false},
                      Shipped{"power", 0.2f, 2, false}, Shipped{"win", 0.5f, 4, false},
                      Shipped{"lose", 0.5f, 4, false}, Shipped{"coin", 0.1f, 1, false},
                      Shipped{"openRoom", 0.2f, 2, false}, Shipped{"spinTick", 0.005f, 0.1f, false},
                      Shipped{"laugh", 0.3f, 2, false}, Shipped{"fall", 0.3f, 2, false},
                      Shipped{"groundHit", 0.1f, 1.5f, false}),
    PrintName);

// Unlike the effects, these set the loop flag, so the test also demands streaming and compares the
// last sample with the first.
INSTANTIATE_TEST_SUITE_P(Music, ShippedSoundsTest,
                         ::testing::Values(Shipped{"Music/home_0", 8, 30, true},
                                           Shipped{"Music/home_1", 8, 30, true},
                                           Shipped{"Music/game_0", 8, 30, true},
                                           Shipped{"Music/game_1", 8, 30, true}),
                         PrintName);

TEST(ShippedSoundsFolderTest, EveryRecipeUnderSoundsLoads) {
    Resources resources;
    resources.SetRoot(std::filesystem::path(ZAVROK_SOURCE_DIR) / "assets");
    LogCapture log;
    size_t recipes = 0;
    // Counts the files by extension, independently of Resources, so a recipe that LoadAll leaves
    // out shows up as a difference.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources.Root() / "Sounds"))
        recipes += entry.path().extension() == ".json";
    // Only the JSON is read here, not synthesised: the clips themselves are checked one by one above.
    EXPECT_EQ(resources.LoadAll("Sounds").size(), recipes);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace engine
