/*
 * Reads a line of note text from left to right, keeping a running beat count that gives each note
 * its start. Each token is split at its colon into pitch and length, and the pitch at its plus
 * signs into names that NoteFrequency turns into Hz. Unreadable tokens are reported and skipped,
 * so one mistake does not end the parse.
 */
#include "engine/audio/NoteSequence.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

constexpr double MAX_NOTE_BEATS = 64;

bool ParseNumber(std::string_view text, double& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole text must be used up, so "0.5x" is not read as 0.5.
    return ec == std::errc() && ptr == end;
}

/// "0.5", "3/4"; false unless it is a length in (0, MAX_NOTE_BEATS].
bool ParseLength(std::string_view text, double& beats) {
    const auto slash = text.find('/');
    double value = 0;
    if (slash == std::string_view::npos) {
        if (!ParseNumber(text, value)) return false;
    } else {
        double over = 0;
        if (!ParseNumber(text.substr(0, slash), value) || !ParseNumber(text.substr(slash + 1), over) ||
            over <= 0)
            return false;
        value /= over;
    }
    // Written as a negated range so that NaN, which from_chars can read, fails as well.
    if (!(value > 0 && value <= MAX_NOTE_BEATS)) return false;
    beats = value;
    return true;
}

bool IsSeparator(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ',' || c == '|';
}

}  // namespace

float NoteFrequency(std::string_view name) {
    if (name.empty()) return 0;
    static constexpr int STEPS[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    const char letter = name[0] >= 'a' && name[0] <= 'g' ? static_cast<char>(name[0] - 'a' + 'A') : name[0];
    if (letter < 'A' || letter > 'G') return 0;
    int semitone = STEPS[letter - 'A'];
    size_t i = 1;
    // Accidentals add up and may cross the octave: "Cb4" is 60 - 1 = 59, the same key as "B3".
    for (; i < name.size() && (name[i] == '#' || name[i] == 'b'); ++i) semitone += name[i] == '#' ? 1 : -1;
    int octave = 0;
    const char* end = name.data() + name.size();
    auto [ptr, ec] = std::from_chars(name.data() + i, end, octave);
    if (i == name.size() || ec != std::errc() || ptr != end || octave < -1 || octave > 9) return 0;
    // "A4" gives 12 * 5 + 9 = 69 and so 440 Hz; "C4" gives 60, nine semitones lower, about 261.6
    // Hz.
    const int midi = 12 * (octave + 1) + semitone;
    return static_cast<float>(440.0 * std::exp2((midi - 69) / 12.0));
}

NoteSequence ParseNotes(std::string_view text, std::vector<std::string>* problems) {
    NoteSequence sequence;
    size_t i = 0;
    while (i < text.size()) {
        if (IsSeparator(text[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && !IsSeparator(text[end])) ++end;
        const std::string_view token = text.substr(i, end - i);
        i = end;

        const auto colon = token.find(':');
        const std::string_view pitch = token.substr(0, colon);
        double beats = 1;
        if (colon != std::string_view::npos && !ParseLength(token.substr(colon + 1), beats)) {
            if (problems) problems->push_back("bad note length \"" + std::string(token) + "\"");
            // No length is known here, so beats does not move and later notes start earlier than
            // written.
            continue;
        }
        if (pitch == "R" || pitch == "r" || pitch == "-") {
            sequence.beats += beats;
            continue;
        }
        std::vector<float> chord;
        bool readable = !pitch.empty();
        if (pitch == "X" || pitch == "x") {
            chord.push_back(0);
        } else {
            // The bound includes pitch.size() so that a trailing plus, as in "C4+", yields an
            // empty name and makes the chord unreadable.
            for (size_t start = 0; readable && start <= pitch.size();) {
                const size_t plus = std::min(pitch.find('+', start), pitch.size());
                const float f = NoteFrequency(pitch.substr(start, plus - start));
                readable = f > 0;
                chord.push_back(f);
                start = plus + 1;
            }
        }
        if (!readable) {
            if (problems) problems->push_back("bad note \"" + std::string(token) + "\"");
        } else {
            // Notes are added after the whole chord has read, so a bad name leaves no partial
            // chord. All share one start: "C4:1 E4+G4:0.5" puts C4 at beat 0, E4 and G4 at beat 1,
            // and ends at 1.5.
            for (float f : chord) sequence.notes.push_back(SequenceNote{sequence.beats, beats, f});
        }
        sequence.beats += beats;
    }
    return sequence;
}

}  // namespace engine
