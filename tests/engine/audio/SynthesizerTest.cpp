/*
 * Feeds JSON recipes to the synthesizer and measures the clips that come back, since exact
 * waveforms would be brittle to compare. Make parses and renders a recipe; pitch is then judged by
 * counting zero crossings, loudness by RMS or peak, and length by exact frame counts. Recipes come
 * in two forms, layers for effects and tracks with instruments for music, and mistakes in either
 * are checked through the log. The envelope is tested alone at the end.
 */
#include "engine/audio/Synthesizer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "engine/audio/SynthVoice.hpp"
#include "engine/object/AuthoredValues.hpp"
#include "engine/platform/Log.hpp"

namespace engine {
namespace {

// A recipe that is not valid JSON fails the test here instead of passing on as an empty one. The
// name "test" is what the log checks below look for.
AudioClip Make(const std::string& json) {
    std::string error;
    const AuthoredValues recipe = AuthoredValues::Parse(json, &error);
    EXPECT_TRUE(error.empty()) << error << " in " << json;
    return Synthesize(recipe, "test");
}

// Rounds to the nearest sample; lengths are compared exactly, so a truncating conversion could be
// one frame short.
size_t Frames(double seconds) {
    return static_cast<size_t>(std::lround(seconds * AUDIO_FREQUENCY));
}

/// Sign changes per second between two times: twice the frequency of a plain tone.
double CrossingsPerSecond(const AudioClip& clip, double from, double to) {
    // Starts one sample late because each is compared with the one before. Zero counts as
    // positive, so silence has no crossings. The window should lie inside the clip, as the count
    // is divided by its full width.
    size_t count = 0;
    for (size_t i = Frames(from) + 1; i < Frames(to) && i < clip.Frames(); ++i)
        count += (clip.Sample(i - 1) < 0) != (clip.Sample(i) < 0);
    return static_cast<double>(count) / (to - from);
}

// Divides by the whole window, so any part past the end of the clip counts as silence. The window
// must not be empty.
double Rms(const AudioClip& clip, double from, double to) {
    double sum = 0;
    for (size_t i = Frames(from); i < Frames(to) && i < clip.Frames(); ++i)
        sum += clip.Sample(i) * clip.Sample(i);
    return std::sqrt(sum / static_cast<double>(Frames(to) - Frames(from)));
}

// Not valid JSON until Busy puts a number in place of SEED. Only the first layer takes that seed.
constexpr const char* BUSY = R"({"layers": [
    {"wave": "noise", "frequency": 900, "sweep": 12, "lowPass": 3000, "duration": 0.2, "seed": SEED},
    {"wave": "noise", "highPass": 2000, "duration": 0.1, "echo": {"delay": 0.05, "feedback": 0.5}},
    {"wave": "square", "duty": 0.3, "frequency": 220, "sweep": -7, "vibrato": {"rate": 6, "depth": 0.5}, "duration": 0.3}
  ]})";

std::string Busy(int seed) {
    std::string json = BUSY;
    json.replace(json.find("SEED"), 4, std::to_string(seed));
    return json;
}

TEST(SynthesizerTest, TheSameRecipeGivesTheSameSamplesAndTheSeedChangesTheNoise) {
    const AudioClip a = Make(Busy(7));
    const AudioClip b = Make(Busy(7));
    const AudioClip c = Make(Busy(8));
    ASSERT_EQ(a.ByteSize(), b.ByteSize());
    // Equal sizes are asserted first because memcmp below reads that many bytes from both clips.
    ASSERT_EQ(a.ByteSize(), c.ByteSize());
    ASSERT_GT(a.Frames(), 0u);
    EXPECT_EQ(std::memcmp(a.Data(), b.Data(), a.ByteSize()), 0);
    EXPECT_NE(std::memcmp(a.Data(), c.Data(), a.ByteSize()), 0);
    EXPECT_EQ(a.Name(), "test");
    EXPECT_EQ(a.Channels(), 1);
    EXPECT_EQ(a.Format(), SampleFormat::Int16);
}

TEST(SynthesizerTest, LengthCoversTheLastTailOrTheWrittenLoop) {
    struct Case {
        const char* what;
        const char* json;
        double seconds;
    };
    // Where the numbers come from: five echoes at 0.2 s after 0.1 s of tone make 1.1 s, since
    // 0.5^5 is 0.031 but 0.5^6 is 0.016. At tempo 120 a beat is 0.5 s, so two beats repeated three
    // times loop after 3 s, rests included. The jingle drops its closing rest and ends at 0.5 s
    // plus 0.1 s of release.
    const Case cases[] = {
        {"held, then released", R"({"layers": [{"duration": 0.5, "envelope": {"release": 0.25}}]})", 0.75},
        {"a later layer", R"({"layers": [{"duration": 0.1}, {"start": 0.5, "duration": 0.25,
            "envelope": {"release": 0}}]})",
         0.75},
        {"echoes ring on", R"({"layers": [{"duration": 0.1, "envelope": {"release": 0},
            "echo": {"delay": 0.2, "feedback": 0.5}}]})",
         1.1},  // five repeats of 0.5^n above 0.02
        {"asked for", R"({"length": 0.3, "layers": [{"duration": 1}]})", 0.3},
        {"a loop keeps its rests", R"({"loop": true, "tempo": 120, "instruments": {"i": {}},
            "tracks": [{"instrument": "i", "notes": "A4:1 R:1", "repeat": 3}]})",
         3.0},
        {"a jingle ends with its last tail",
         R"({"tempo": 120, "instruments": {"i": {"envelope": {"release": 0.1}}},
            "tracks": [{"instrument": "i", "notes": "A4:1 R:1", "gate": 1}]})",
         0.6},
        {"a track starts late", R"({"loop": true, "tempo": 60, "instruments": {"i": {}},
            "tracks": [{"instrument": "i", "notes": "A4:1", "start": 2}]})",
         3.0},
        {"cut at the longest", R"({"length": 1000, "layers": [{"duration": 0.01}]})", MAX_CLIP_SECONDS},
        {"nothing", R"({})", 0},
    };
    LogCapture log;
    for (const Case& c : cases) EXPECT_EQ(Make(c.json).Frames(), Frames(c.seconds)) << c.what;
    // Exactly one line: the case that asks for 1000 s is reported, the other lengths are not.
    EXPECT_EQ(log.Count("[Audio] sound test: cut to 60 s"), 1u);
}

TEST(SynthesizerTest, ThePeakIsWhatTheRecipeAsksNeverAboveFullScale) {
    struct Case {
        const char* peakField;
        float peak;
    };
    // Without the field the peak is 0.8, above 1 it is held at 1, and 0 gives silence.
    const Case cases[] = {
        {"", 0.8f}, {R"("peak": 0.5,)", 0.5f}, {R"("peak": 1.5,)", 1.0f}, {R"("peak": 0,)", 0}};
    for (const Case& c : cases) {
        // Ten loud layers on top of each other would clip many times over without the scaling.
        std::string json = std::string("{") + c.peakField + R"("layers": [)";
        for (int i = 0; i < 10; ++i)
            json += std::string(i ? "," : "") + R"({"wave": "saw", "gain": 16, "duration": 0.2})";
        json += "]}";
        // Two steps of a 16-bit sample leave room for rounding, and for full scale ending at 32767
        // instead of 32768.
        EXPECT_NEAR(Make(json).Peak(), c.peak, 2.0f / 32768) << json;
    }
    EXPECT_NEAR(Make(R"({"layers": [{"gain": 0.001, "duration": 0.1}]})").Peak(), 0.8f, 2.0f / 32768)
        << "a quiet recipe is brought up to its peak";
}

TEST(SynthesizerTest, EveryWaveSoundsAtItsFrequency) {
    const char* waves[] = {"sine", "square", "triangle", "saw"};
    for (const char* wave : waves) {
        const AudioClip clip = Make(std::string(R"({"layers": [{"wave": ")") + wave +
                                    R"(", "frequency": 441, "duration": 1, "envelope": {"attack": 0}}]})");
        // A tone crosses zero twice per cycle, so 441 Hz gives 882.
        EXPECT_NEAR(CrossingsPerSecond(clip, 0.1, 0.9), 882, 6) << wave;
    }
    EXPECT_NEAR(CrossingsPerSecond(Make(R"({"layers": [{"note": "A5", "duration": 1}]})"), 0.1, 0.9), 1760,
                6);
    // Independent samples change sign about every other time, so white noise crosses far more
    // often than the tones above.
    EXPECT_GT(CrossingsPerSecond(Make(R"({"layers": [{"wave": "noise", "duration": 1}]})"), 0.1, 0.9), 15000)
        << "noise without a frequency is white";
}

TEST(SynthesizerTest, APitchSweepMovesByItsSemitones) {
    const AudioClip fall = Make(R"({"layers": [{"frequency": 880, "sweep": -12, "duration": 1}]})");
    // Without a sweep time the fall spreads over the duration: the pitch at t seconds is 880 *
    // 2^-t. Each window is compared with the pitch at its middle, so 0.05 s gives about 1700
    // crossings and 0.95 s about 911. A window of 0.1 s resolves only steps of 10, hence the wide
    // tolerance.
    EXPECT_NEAR(CrossingsPerSecond(fall, 0.0, 0.1), 2 * 880 * std::exp2(-0.05 / 1), 25);
    EXPECT_NEAR(CrossingsPerSecond(fall, 0.9, 1.0), 2 * 440 * std::exp2(0.05), 25);
    const AudioClip quick =
        Make(R"({"layers": [{"frequency": 880, "sweep": 12, "sweepTime": 0.1, "duration": 1}]})");
    EXPECT_NEAR(CrossingsPerSecond(quick, 0.2, 1.0), 2 * 1760, 8) << "after its sweep time the pitch holds";
}

TEST(SynthesizerTest, FiltersTakeAwayTheirSideOfTheSpectrum) {
    const double white =
        CrossingsPerSecond(Make(R"({"layers": [{"wave": "noise", "duration": 1}]})"), 0.1, 0.9);
    const double dark = CrossingsPerSecond(
        Make(R"({"layers": [{"wave": "noise", "lowPass": 300, "duration": 1}]})"), 0.1, 0.9);
    EXPECT_LT(dark, white / 10);

    // A loud low tone under a faint high one: only the high-pass lets the faint one set the crossings.
    auto tones = [](int highPass) {
        const std::string filter = R"("highPass": )" + std::to_string(highPass);
        return Make(R"({"layers": [{"frequency": 100, "duration": 1, )" + filter +
                    R"(}, {"frequency": 5000, "gain": 0.01, "duration": 1, )" + filter + "}]}");
    };
    // With a high-pass of 0 nothing is filtered and the 100 Hz tone rules. The 5000 Hz one has a
    // hundredth of its gain, so at 2000 the filter must weaken the low tone far more than a
    // hundredfold for the count to reach 10000.
    EXPECT_NEAR(CrossingsPerSecond(tones(0), 0.1, 0.9), 200, 4);
    EXPECT_NEAR(CrossingsPerSecond(tones(2000), 0.1, 0.9), 10000, 200);
}

TEST(SynthesizerTest, ALoopCarriesTheLastTailIntoItsStart) {
    // The rest fills the first second and the note the next, held for its full beat by the gate of
    // 1. Its release runs from 2 s to 2.5 s, past the end of both clips; the loop adds it onto 0
    // to 0.5 s, the fixed length drops it.
    const char* json = R"({"LOOP", "tempo": 60, "instruments": {"i": {"envelope": {"release": 0.5}}},
        "tracks": [{"instrument": "i", "notes": "R:1 A4:1", "gate": 1}]})";
    std::string looped = json, cut = json;
    // The placeholder is replaced along with its quotes, six characters, leaving a proper field in
    // each copy.
    looped.replace(looped.find("\"LOOP\""), 6, R"("loop": true)");
    cut.replace(cut.find("\"LOOP\""), 6, R"("length": 2)");
    const AudioClip a = Make(looped);
    const AudioClip b = Make(cut);
    ASSERT_EQ(a.Frames(), Frames(2));
    ASSERT_EQ(b.Frames(), Frames(2));
    EXPECT_GT(Rms(a, 0, 0.2), 0.05) << "the release sounds again at the start";
    // Compared exactly: nothing may leak into the rest, not even one step of a sample.
    EXPECT_EQ(Rms(b, 0, 0.2), 0) << "cut off, the start is the rest it was written as";
    EXPECT_LT(std::abs(a.Sample(0) - a.Sample(a.Frames() - 1)), 0.05f) << "no step at the seam";
}

TEST(SynthesizerTest, RecipeMistakesAreLoggedWithTheClipAndLeftOut) {
    LogCapture log;
    const AudioClip clip =
        Make(R"({"layers": [{"wave": "sinus", "duration": 0.1}, {"note": "Z9", "duration": 0.1}],
        "instruments": {"i": {}},
        "tracks": [{"instrument": "drum", "notes": "X"}, {"instrument": "i", "notes": "A4:0.5 Q:0.5"}]})");
    EXPECT_GT(clip.Frames(), 0u) << "what reads still sounds";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Audio] sound test: unknown wave \"sinus\""));
    EXPECT_TRUE(log.Contains("[Audio] sound test: bad note \"Z9\" in layer 1"));
    EXPECT_TRUE(log.Contains("[Audio] sound test: track 0 plays unknown instrument \"drum\""));
    EXPECT_TRUE(log.Contains("[Audio] sound test: track 1: bad note \"Q:0.5\""));
    // Four mistakes, four lines: none is reported twice, and the good note beside the bad one
    // draws no complaint. Layers and tracks are counted from 0.
    EXPECT_EQ(log.Lines().size(), 4u);
}

TEST(EnvelopeTest, RisesFallsToSustainAndReleasesFromWhereItIs) {
    const Envelope e{0.1f, 0.1f, 0.5f, 0.2f};
    struct Case {
        float t, hold, level;
    };
    // The attack is linear, but decay and release ease out with the square of what remains.
    // Halfway through the decay, at 0.15, the level is 0.5 + 0.5 * 0.25 = 0.625; halfway through
    // the release, at 0.6, it is 0.5 * 0.25 = 0.125. In the last row the release starts from the
    // 0.5 reached at 0.05, so it gives 0.125 again.
    const Case cases[] = {
        {-1, 0.5f, 0},         {0, 0.5f, 0},
        {0.05f, 0.5f, 0.5f},   {0.1f, 0.5f, 1},
        {0.15f, 0.5f, 0.625f}, {0.3f, 0.5f, 0.5f},
        {0.5f, 0.5f, 0.5f},    {0.6f, 0.5f, 0.125f},
        {0.7f, 0.5f, 0},       {9, 0.5f, 0},
        {0.05f, 0.05f, 0.5f},  {0.15f, 0.05f, 0.125f},  // let go during the attack: released from half way
    };
    for (const Case& c : cases) EXPECT_NEAR(e.At(c.t, c.hold), c.level, 1e-5f) << c.t << " held " << c.hold;
    // Zero times must not divide by zero: each stage of no length is skipped. At t equal to the
    // hold the release has already begun.
    const Envelope flat{0, 0, 1, 0};
    EXPECT_EQ(flat.At(0, 1), 1) << "no attack starts at full";
    EXPECT_EQ(flat.At(1, 1), 0) << "no release stops at once";
}

}  // namespace
}  // namespace engine
