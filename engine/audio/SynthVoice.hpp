#pragma once
// SynthVoice: one oscillator with its envelope, pitch sweep, vibrato, filters and echo, and how it renders a
// note.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AuthoredValues;

/// The shape of one oscillator cycle. Noise draws a new random value at the voice's frequency (white at 0).
enum class Waveform { Sine, Square, Triangle, Saw, Noise };

/// Attack, decay, sustain, release: the loudness of a note over its life. Decay and release fall on a
/// quadratic curve, which sounds closer to a struck or plucked thing than a straight line.
struct Envelope {
    float attack = 0.002f;  // seconds from silence to full
    float decay = 0.1f;     // seconds from full down to the sustain level
    float sustain = 0.8f;   // level held until the note is let go
    float release = 0.05f;  // seconds from the held level to silence, after the note

    /// The level at `t` seconds into a note held for `hold` seconds.
    float At(float t, float hold) const;
    /// Whether At is exactly 0 from `t` on: no sustain, and the decay is over (by `t`, or by the release).
    bool SilentFrom(float t, float hold) const;
};

/// Repeats of a note, each `feedback` times as loud as the one before.
struct Echo {
    float delay = 0;  // seconds between repeats; 0 is off
    float feedback = 0;
    /// Repeats loud enough to hear (at most 8).
    int Repeats() const;
};

/// A designer-tunable voice, read from a recipe layer or an instrument.
struct SynthVoice {
    Waveform wave = Waveform::Sine;
    float frequency = 440;  // Hz of a layer, or of a note written "X"; noise defaults to 0 (white)
    float gain = 1;
    float ratio = 1;         // played at this multiple of the note's frequency (an octave up is 2)
    float duty = 0.5f;       // the high part of a square cycle
    float sweep = 0;         // semitones the pitch moves over sweepTime (negative falls)
    float sweepTime = 0;     // seconds; 0 sweeps over the whole held time
    float vibratoRate = 0;   // Hz
    float vibratoDepth = 0;  // semitones
    float lowPass = 0;       // cutoff Hz, 0 is off (two poles)
    float highPass = 0;      // cutoff Hz, 0 is off (two poles)
    std::uint32_t seed = 1;  // noise
    Envelope envelope;
    Echo echo;

    /// Lenient: missing or mistyped fields keep their defaults, out-of-range values are brought into range.
    /// What cannot be understood (an unknown wave) is added to `problems`.
    static SynthVoice Read(const AuthoredValues& values, std::uint32_t defaultSeed,
                           std::vector<std::string>* problems = nullptr);
    /// Seconds a note sounds after it is let go: the release and the echoes.
    float Tail() const;
};

/// One note to render.
struct NoteSpec {
    std::size_t start = 0;  // first sample
    float hold = 0;         // seconds held before the release
    float frequency = 0;    // Hz; 0 takes the voice's own
    float amplitude = 1;
    std::uint32_t seed = 1;  // noise
};

/// Adds the note into `out`. Samples past the end wrap to the start when `wrap` (a seamless loop), else are
/// dropped.
void RenderNote(const SynthVoice& voice, const NoteSpec& note, std::span<float> out, bool wrap);

}  // namespace engine
