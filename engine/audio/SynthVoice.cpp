/*
 * Turns authored values into a voice and adds the notes it plays to a buffer of float samples.
 * Read brings each number into its range first, so the envelope, echo and rendering code can use
 * the fields without checking them again. RenderNote pulls dry samples from a NotePlayer in blocks
 * and adds each one at its own place and once more per echo. Nothing is cleared or scaled here:
 * the caller supplies a zeroed buffer and sets the final loudness after the last note.
 */
#include "engine/audio/SynthVoice.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/NotePlayer.hpp"
#include "engine/object/AuthoredValues.hpp"

namespace engine {

namespace {

constexpr double SAMPLE_RATE = AUDIO_FREQUENCY;
constexpr float MAX_SECONDS = 30;  // no one envelope stage or echo gap is longer than this

// The default passes through the clamp too, so the result lies in [lo, hi] whether or not the key
// was present.
float Clamped(const AuthoredValues& v, std::string_view key, float def, float lo, float hi) {
    return std::clamp(v.Float(key, def), lo, hi);
}

Waveform ReadWave(const AuthoredValues& v, std::vector<std::string>* problems) {
    struct Name {
        const char* text;
        Waveform wave;
    };
    static constexpr std::array<Name, 5> NAMES{{{"sine", Waveform::Sine},
                                                {"square", Waveform::Square},
                                                {"triangle", Waveform::Triangle},
                                                {"saw", Waveform::Saw},
                                                {"noise", Waveform::Noise}}};
    const std::string text = v.String("wave", "sine");
    for (const Name& n : NAMES)
        if (text == n.text) return n.wave;
    if (problems) problems->push_back("unknown wave \"" + text + "\"");
    return Waveform::Sine;
}

}  // namespace

float Envelope::At(float t, float hold) const {
    if (t < 0) return 0;
    auto held = [this](float x) {
        // With an attack of 0 this test fails for x = 0, so the division by zero is never reached;
        // the decay test below works the same way.
        if (x < attack) return x / attack;
        x -= attack;
        if (x < decay) {
            const float k = 1 - x / decay;
            // With the defaults, halfway through the decay k is 0.5 and the level is 0.8 + 0.2 *
            // 0.25 = 0.85.
            return sustain + (1 - sustain) * k * k;
        }
        return sustain;
    };
    if (t < hold) return held(t);
    const float x = t - hold;
    if (x >= release) return 0;
    const float k = 1 - x / release;
    // The release starts from the level reached at `hold`, even in mid-attack or mid-decay, so
    // letting go early causes no jump.
    return held(hold) * k * k;
}

// True is a guarantee, but false proves nothing: a note let go before its decay ended gets false
// for every `t`, even after its release has run out.
bool Envelope::SilentFrom(float t, float hold) const {
    if (sustain != 0) return false;
    // At's own steps: the held level is the sustain once past the attack and the decay, and float subtraction
    // never goes back as `t` grows; the release only scales the level it starts from.
    const float x = std::min(t, hold);
    return !(x < attack) && !(x - attack < decay);
}

int Echo::Repeats() const {
    if (delay <= 0 || feedback <= 0) return 0;
    int repeats = 0;
    // A feedback of 0.5 gives 0.5, 0.25, 0.125, 0.0625 and 0.03125, then falls below 0.02: five
    // repeats. The cap of 8 bounds the work when feedback is near 1.
    for (float level = feedback; level >= 0.02f && repeats < 8; level *= feedback) ++repeats;
    return repeats;
}

SynthVoice SynthVoice::Read(const AuthoredValues& v, std::uint32_t defaultSeed,
                            std::vector<std::string>* problems) {
    SynthVoice voice;
    voice.wave = ReadWave(v, problems);
    const float nyquist = static_cast<float>(SAMPLE_RATE / 2);
    voice.frequency = Clamped(v, "frequency", voice.wave == Waveform::Noise ? 0.0f : 440.0f, 0, nyquist);
    voice.gain = Clamped(v, "gain", 1, 0, 16);
    voice.ratio = Clamped(v, "ratio", 1, 0.001f, 64);
    voice.duty = Clamped(v, "duty", 0.5f, 0.01f, 0.99f);
    voice.sweep = Clamped(v, "sweep", 0, -96, 96);
    voice.sweepTime = Clamped(v, "sweepTime", 0, 0, MAX_SECONDS);
    const AuthoredValues vibrato = v["vibrato"];
    voice.vibratoRate = Clamped(vibrato, "rate", 0, 0, 100);
    voice.vibratoDepth = Clamped(vibrato, "depth", 0, 0, 24);
    voice.lowPass = Clamped(v, "lowPass", 0, 0, nyquist);
    voice.highPass = Clamped(v, "highPass", 0, 0, nyquist);
    const int seed = v.Int("seed", static_cast<int>(defaultSeed));
    voice.seed = static_cast<std::uint32_t>(seed);
    const AuthoredValues env = v["envelope"];
    Envelope& e = voice.envelope;
    // The defaults come from the Envelope member initialisers, so changing them there is enough.
    e.attack = Clamped(env, "attack", e.attack, 0, MAX_SECONDS);
    e.decay = Clamped(env, "decay", e.decay, 0, MAX_SECONDS);
    e.sustain = Clamped(env, "sustain", e.sustain, 0, 1);
    e.release = Clamped(env, "release", e.release, 0, MAX_SECONDS);
    const AuthoredValues echo = v["echo"];
    voice.echo.delay = Clamped(echo, "delay", 0, 0, MAX_SECONDS);
    voice.echo.feedback = Clamped(echo, "feedback", 0, 0, 0.95f);
    return voice;
}

float SynthVoice::Tail() const {
    return envelope.release + echo.delay * static_cast<float>(echo.Repeats());
}

void RenderNote(const SynthVoice& voice, const NoteSpec& note, std::span<float> out, bool wrap) {
    if (out.empty() || note.amplitude == 0 || voice.gain == 0) return;
    const int repeats = voice.echo.Repeats();
    const auto echoGap = static_cast<std::size_t>(std::lround(voice.echo.delay * SAMPLE_RATE));
    NotePlayer player(voice, note);
    std::array<float, 512> dry;
    // `i` counts through the whole note and `at` through the current block; both `at` and `made`
    // start at 0, so the first pass fills the buffer.
    for (std::size_t i = 0, made = 0, at = 0; i < player.Length(); ++i, ++at) {
        if (at == made) {
            made = player.Fill(dry);
            at = 0;
        }
        const float value = dry[at];
        float echoLevel = 1;
        for (int r = 0; r <= repeats; ++r, echoLevel *= voice.echo.feedback) {
            std::size_t index = note.start + i + static_cast<std::size_t>(r) * echoGap;
            if (index >= out.size()) {
                // Later repeats land further on still, so once one is past the end the rest can be
                // skipped.
                if (!wrap) break;
                // In a loop of 1000 samples, index 1050 lands on 50; the modulo also covers tails
                // longer than the whole loop.
                index %= out.size();
            }
            out[index] += value * echoLevel;
        }
    }
}

}  // namespace engine
