#pragma once
// NoteSequence: the written notes of a music track ("C4:1 E4+G4:0.5 R:0.5 X:1/2"), parsed into timed notes.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One note of a sequence, timed in beats.
struct SequenceNote {
    double beat = 0;      // where it starts
    double beats = 1;     // how long it is written
    float frequency = 0;  // Hz; 0 is the instrument's own pitch (a drum hit, written "X")
};

/// The notes of a track and the beats the whole line takes (rests included).
struct NoteSequence {
    std::vector<SequenceNote> notes;
    double beats = 0;
};

/// Tokens are separated by spaces, commas or bar lines "|". A token is PITCH[:LENGTH]: PITCH is a note name
/// ("A4", "C#5", "Bb3"), a chord of names joined by "+", "X" for the instrument's own pitch, or "R" (or "-")
/// for a rest; LENGTH is in beats, a decimal or a fraction ("0.5", "1/3"), 1 when left out. A token that does
/// not read is added to `problems`; when its length reads it still takes its time, as a rest, so the bars
/// after it stay in place.
NoteSequence ParseNotes(std::string_view text, std::vector<std::string>* problems = nullptr);

/// The frequency of a note name in equal temperament with A4 = 440 Hz; 0 when the text is not a note name.
float NoteFrequency(std::string_view name);

}  // namespace engine
