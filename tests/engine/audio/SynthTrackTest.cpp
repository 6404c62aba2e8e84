// A streamed track gives the samples of the whole rendering, however it is read and however often it loops.

#include "engine/audio/SynthTrack.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/Score.hpp"
#include "engine/audio/Synthesizer.hpp"
#include "engine/object/AuthoredValues.hpp"
#include "tests/engine/audio/AudioFixture.hpp"

namespace engine {
namespace {

AuthoredValues Recipe(const std::string& json) {
    std::string error;
    AuthoredValues recipe = AuthoredValues::Parse(json, &error);
    EXPECT_TRUE(error.empty()) << error << " in " << json;
    return recipe;
}

std::string Shipped(const std::string& name) {
    std::ifstream in(std::filesystem::path(ZAVROK_SOURCE_DIR) / "assets/Sounds" / (name + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Case {
    const char* what;
    std::string json;
};

std::vector<Case> Cases() {
    return {
        {"home_0", Shipped("Music/home_0")},
        {"home_1", Shipped("Music/home_1")},
        {"game_0", Shipped("Music/game_0")},
        {"game_1", Shipped("Music/game_1")},
        {"a loop whose echoes and release run past its end",
         R"({"loop": true, "tempo": 240, "instruments": {"i": {"wave": "saw", "lowPass": 2000,
             "echo": {"delay": 0.07, "feedback": 0.6}, "envelope": {"release": 0.2}}},
             "tracks": [{"instrument": "i", "notes": "C4 E4 G4 C5:0.5"}]})"},
        {"a loop shorter than one of its notes",
         R"({"loop": true, "length": 0.05, "layers": [{"wave": "square", "duration": 0.2, "start": 0.03},
             {"wave": "noise", "frequency": 2000, "duration": 0.01}]})"},
        {"a sound that is not a loop, cut short with its echoes",
         R"({"length": 0.3, "layers": [{"wave": "triangle", "sweep": 12, "vibrato": {"rate": 5, "depth": 1},
             "duration": 0.2, "echo": {"delay": 0.1, "feedback": 0.5}},
             {"wave": "noise", "highPass": 3000, "start": 0.25, "duration": 0.2}, {"start": 0.5}]})"},
    };
}

TEST(SynthTrackTest, StreamsTheSamplesOfTheWholeRenderingAcrossChunksAndLoops) {
    // Odd read sizes, so the stream's own chunks and the reads fall anywhere against the notes and the end.
    constexpr std::array<std::size_t, 6> READS{1, 7, 300, 511, 513, 4096};
    for (const Case& c : Cases()) {
        const AuthoredValues recipe = Recipe(c.json);
        const std::vector<std::int16_t> whole = test::Pcm16(Synthesize(recipe, "whole"));
        const AudioClip streamed = SynthesizeStreamed(recipe, "streamed");
        ASSERT_TRUE(streamed.IsStreamed()) << c.what;
        ASSERT_EQ(streamed.Frames(), whole.size()) << c.what;
        ASSERT_FALSE(whole.empty()) << c.what;
        EXPECT_EQ(streamed.ByteSize(), 0u) << c.what << ": it stores no samples";

        // Looping: two and a half passes; each pass is the whole rendering again (a seamless loop).
        auto stream = streamed.OpenStream();
        std::vector<std::int16_t> got;
        std::vector<std::int16_t> buffer(4096);
        for (std::size_t i = 0; got.size() < whole.size() * 5 / 2; ++i) {
            const std::span<std::int16_t> part(buffer.data(), READS[i % READS.size()]);
            ASSERT_EQ(stream->Read(part, true), part.size()) << c.what << ": a loop never runs dry";
            got.insert(got.end(), part.begin(), part.end());
        }
        std::size_t differ = 0;
        for (std::size_t i = 0; i < got.size(); ++i) differ += got[i] != whole[i % whole.size()];
        EXPECT_EQ(differ, 0u) << c.what;

        // Once: the stream ends exactly at the clip's end.
        stream = streamed.OpenStream();
        std::vector<std::int16_t> once(whole.size() + 100);
        EXPECT_EQ(stream->Read(once, false), whole.size()) << c.what;
        EXPECT_EQ(stream->Read(once, false), 0u) << c.what;
        EXPECT_TRUE(std::equal(whole.begin(), whole.end(), once.begin())) << c.what;
    }
}

TEST(SynthTrackTest, AShippedTrackKeepsAFewDozenNotesInsteadOfItsSamples) {
    for (const char* name : {"Music/home_0", "Music/home_1", "Music/game_0", "Music/game_1"}) {
        const SynthTrack track(ReadScore(Recipe(Shipped(name))));
        EXPECT_GT(track.Frames(), 8u * AUDIO_FREQUENCY) << name;
        // Each sounding note is a player of about a hundred bytes: a stream holds kilobytes, not megabytes.
        EXPECT_GT(track.MostSounding(), 0u) << name;
        EXPECT_LT(track.MostSounding(), 100u) << name;
        EXPECT_GT(track.Scale(), 0.0f) << name;
    }
}

}  // namespace
}  // namespace engine
