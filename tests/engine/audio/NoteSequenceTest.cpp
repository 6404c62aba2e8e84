/*
 * Checks the note text that recipes use: first single note names turned into frequencies, then
 * whole lines parsed into notes with a start and a length in beats. The rule behind the cases is
 * that a token with a readable length keeps its time even if it makes no sound.
 */
#include "engine/audio/NoteSequence.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(NoteSequenceTest, NoteNamesGiveEqualTemperedFrequencies) {
    struct Case {
        const char* name;
        float hz;  // 0: not a note
    };
    const Case cases[] = {
        {"A4", 440},        {"A5", 880},        {"C4", 261.6256f}, {"C#5", 554.3653f},
        {"Db5", 554.3653f}, {"Bb3", 233.0819f}, {"a4", 440},       {"E-1", 10.30086f},
        {"B9", 15804.27f},  {"H4", 0},          {"C", 0},          {"C10", 0},
        {"C#", 0},          {"4", 0},           {"", 0},           {"C4x", 0},
    };
    // The tolerance scales with the pitch, so a name that is not a note must give exactly 0.
    for (const Case& c : cases) EXPECT_NEAR(NoteFrequency(c.name), c.hz, c.hz * 1e-5f) << c.name;
}

TEST(NoteSequenceTest, TokensCarryPitchAndLengthAndRestsKeepTime) {
    std::vector<std::string> problems;
    const NoteSequence s = ParseNotes("C4:1 | E4+G4:0.5, R:1/2  X:3/4 - A4", &problems);
    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(s.notes.size(), 5u);
    struct Expect {
        double beat, beats;
        float hz;
    };
    // Bars and commas only separate. The chord yields two notes sharing beat 1, the rest fills 1.5
    // to 2, the unpitched X is a note of frequency 0, and the dash takes one beat from 2.75, which
    // puts A4 at 3.75.
    const Expect want[] = {
        {0, 1, 261.6256f}, {1, 0.5, 329.6276f}, {1, 0.5, 391.9954f}, {2, 0.75, 0}, {3.75, 1, 440}};
    for (size_t i = 0; i < s.notes.size(); ++i) {
        EXPECT_DOUBLE_EQ(s.notes[i].beat, want[i].beat) << i;
        EXPECT_DOUBLE_EQ(s.notes[i].beats, want[i].beats) << i;
        EXPECT_NEAR(s.notes[i].frequency, want[i].hz, 0.01f) << i;
    }
    EXPECT_DOUBLE_EQ(s.beats, 4.75) << "the rest and the dash each take their time";
}

TEST(NoteSequenceTest, BadTokensAreReportedAndLaterNotesStayInPlace) {
    struct Case {
        const char* text;
        size_t notes;
        double beats;
        size_t problems;
    };
    const Case cases[] = {
        {"H4:2 A4", 1, 3, 1},     // unreadable pitch: its two beats pass as a rest
        {"A4+Q9:1 A4", 1, 2, 1},  // one bad chord member spoils the chord
        {"A4:0 A4", 1, 1, 1},     // no length: no time can be kept, the token is left out
        {"A4:-1 A4:x A4:1/0", 0, 0, 3},
        {"A4:65 A4:64", 1, 64, 1},  // beyond the longest note
        {"", 0, 0, 0},
        {" | , ", 0, 0, 0},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        const NoteSequence s = ParseNotes(c.text, &problems);
        EXPECT_EQ(s.notes.size(), c.notes) << c.text;
        EXPECT_DOUBLE_EQ(s.beats, c.beats) << c.text;
        // Problems are counted per token, not per chord member.
        EXPECT_EQ(problems.size(), c.problems) << c.text;
    }
}

}  // namespace
}  // namespace engine
