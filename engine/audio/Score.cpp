/*
 * Turns a recipe into a Score: voices, timed notes pointing at them, and the clip's length. Layers
 * give one note each, while tracks look up their instruments by name, so the instruments must be
 * read before the tracks. Both paths add notes through one helper, which also pushes out the two
 * end times the length is later chosen from. Since notes hold raw pointers, a voice container must
 * not reallocate once a note refers to it.
 */
#include "engine/audio/Score.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/NoteSequence.hpp"
#include "engine/audio/Synthesizer.hpp"
#include "engine/object/AuthoredValues.hpp"

namespace engine {

namespace {

constexpr int MAX_REPEAT = 256;

// For a fixed `a`, different `b` give different seeds, so the notes one voice plays in a track
// don't share a seed.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b) {
    return a * 2654435761u + b;
}  // wraps: unsigned

// Keeps the address of `voice`, so it must be an element of the score itself. A note at 1 s held
// 0.5 s with a 0.3 s tail moves musicalEnd to at least 1.5 and soundingEnd to at least 1.8.
void AddJob(Score& score, const SynthVoice& voice, double start, float hold, float frequency, float amplitude,
            std::uint32_t seed) {
    score.notes.push_back(ScoreNote{&voice, start, hold, frequency, amplitude, seed});
    score.musicalEnd = std::max(score.musicalEnd, start + hold);
    score.soundingEnd = std::max(score.soundingEnd, start + hold + voice.Tail());
}

void ReadLayers(const AuthoredValues& recipe, Score& score) {
    const AuthoredValues layers = recipe["layers"];
    // Without this, a later push_back could move the voices and leave the notes of earlier layers
    // dangling.
    score.layerVoices.reserve(layers.Size());
    for (size_t i = 0; i < layers.Size(); ++i) {
        const AuthoredValues layer = layers.At(i);
        score.layerVoices.push_back(
            SynthVoice::Read(layer, static_cast<std::uint32_t>(i + 1), &score.problems));
        SynthVoice& voice = score.layerVoices.back();
        if (layer.Has("note")) {
            const std::string note = layer.String("note");
            const float f = NoteFrequency(note);
            if (f > 0) {
                // The pitch goes into the voice because the layer's note is added with frequency
                // 0, which NotePlayer takes as the voice's own. A bad name leaves the voice's
                // frequency as read, and the layer still sounds.
                voice.frequency = f;
            } else {
                score.problems.push_back("bad note \"" + note + "\" in layer " + std::to_string(i));
            }
        }
        const double start = std::clamp(layer.Float("start", 0), 0.0f, MAX_CLIP_SECONDS);
        const float hold = std::clamp(layer.Float("duration", 0.1f), 0.0f, MAX_CLIP_SECONDS);
        AddJob(score, voice, start, hold, 0, 1, voice.seed);
    }
}

void ReadInstruments(const AuthoredValues& recipe, Score& score) {
    const AuthoredValues instruments = recipe["instruments"];
    for (const std::string& name : instruments.Keys()) {
        const AuthoredValues entry = instruments[name];
        std::vector<SynthVoice>& voices = score.instruments[name];
        // The size already counts this entry: the first instrument starts at 101, the second at
        // 202.
        const auto seed = static_cast<std::uint32_t>(score.instruments.size() * 101);
        if (entry.IsArray()) {
            for (size_t i = 0; i < entry.Size(); ++i)
                voices.push_back(
                    SynthVoice::Read(entry.At(i), seed + static_cast<std::uint32_t>(i), &score.problems));
        } else {
            voices.push_back(SynthVoice::Read(entry, seed, &score.problems));
        }
    }
}

void ReadTracks(const AuthoredValues& recipe, Score& score) {
    const float tempo = recipe.Float("tempo", 120);
    // A tempo out of range, or NaN, fails the test and gives 120, half a second per beat.
    const double secondsPerBeat = 60.0 / (tempo >= 1 && tempo <= 1000 ? tempo : 120);
    const AuthoredValues tracks = recipe["tracks"];
    for (size_t t = 0; t < tracks.Size(); ++t) {
        const AuthoredValues track = tracks.At(t);
        const std::string instrument = track.String("instrument");
        auto it = score.instruments.find(instrument);
        if (it == score.instruments.end()) {
            score.problems.push_back("track " + std::to_string(t) + " plays unknown instrument \"" +
                                     instrument + "\"");
            continue;
        }
        std::vector<std::string> noteProblems;
        const NoteSequence sequence = ParseNotes(track.String("notes"), &noteProblems);
        for (const std::string& p : noteProblems)
            score.problems.push_back("track " + std::to_string(t) + ": " + p);
        const int repeat = std::clamp(track.Int("repeat", 1), 1, MAX_REPEAT);
        const double offset = std::max(0.0f, track.Float("start", 0));  // beats
        // In semitones: 12 doubles the frequency. An "X" note's 0 stays 0, so transposing leaves
        // it at the instrument's own pitch.
        const double transpose = std::exp2(std::clamp(track.Float("transpose", 0), -48.0f, 48.0f) / 12.0);
        // Shortens the hold only, not the spacing: at 120 with gate 0.9, a one-beat note holds
        // 0.45 s and the next still starts at 0.5 s.
        const float gate = std::clamp(track.Float("gate", 0.9f), 0.01f, 1.0f);
        const float gain = std::clamp(track.Float("gain", 1), 0.0f, 16.0f);
        // Runs on across repeats, so a repeated line gets fresh seeds.
        std::uint32_t noteIndex = 0;
        for (int r = 0; r < repeat; ++r) {
            const double repeatStart = offset + r * sequence.beats;
            if (repeatStart * secondsPerBeat > MAX_CLIP_SECONDS) break;
            for (const SequenceNote& note : sequence.notes) {
                const double start = (repeatStart + note.beat) * secondsPerBeat;
                const auto hold = static_cast<float>(note.beats * secondsPerBeat * gate);
                const auto frequency = static_cast<float>(note.frequency * transpose);
                for (const SynthVoice& voice : it->second)
                    AddJob(score, voice, start, hold, frequency, gain, Mix(voice.seed, noteIndex));
                ++noteIndex;
            }
            // The written line ends after its last rest, not its last note: a loop keeps the rests.
            score.musicalEnd = std::max(score.musicalEnd, (repeatStart + sequence.beats) * secondsPerBeat);
        }
    }
}

}  // namespace

Score ReadScore(const AuthoredValues& recipe) {
    Score score;
    ReadLayers(recipe, score);
    ReadInstruments(recipe, score);
    ReadTracks(recipe, score);
    score.loop = recipe.Bool("loop", false);
    // A loop leaves the tails out of its length, as SynthTrack wraps them round to the start.
    score.seconds = score.loop ? score.musicalEnd : score.soundingEnd;
    if (recipe.Has("length")) score.seconds = std::max(0.0f, recipe.Float("length", 0));
    // Comes after the recipe's own length so that it is capped too.
    if (score.seconds > MAX_CLIP_SECONDS) {
        score.problems.push_back("cut to " + std::to_string(static_cast<int>(MAX_CLIP_SECONDS)) + " s");
        score.seconds = MAX_CLIP_SECONDS;
    }
    score.peak = std::clamp(recipe.Float("peak", 0.8f), 0.0f, 1.0f);
    return score;
}

}  // namespace engine
