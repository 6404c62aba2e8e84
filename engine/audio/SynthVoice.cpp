/*
 * Turns authored values into a synthesizer voice and adds that voice's notes into a shared float
 * buffer. Reading clamps the numeric settings first, and the renderer relies on those ranges when
 * it divides and takes exponents. Each sample then passes through the oscillator, low-pass,
 * high-pass and envelope, and is added once for the note itself and once more per echo. Phase,
 * filter and noise state live for one call of RenderNote, so what one note computes does not
 * depend on the notes rendered before it.
 */
#include "engine/audio/SynthVoice.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "engine/audio/AudioClip.hpp"
#include "engine/object/AuthoredValues.hpp"

namespace engine {

namespace {

constexpr double SAMPLE_RATE = AUDIO_FREQUENCY;
constexpr double TWO_PI = 2 * std::numbers::pi;
constexpr float MAX_SECONDS = 30;  // no one envelope stage or echo gap is longer than this
constexpr std::size_t PITCH_STEP = 16;

// The default goes through the clamp as well, so a default outside lo..hi would not survive a
// missing key.
float Clamped(const AuthoredValues& v, std::string_view key, float def, float lo, float hi) {
    return std::clamp(v.Float(key, def), lo, hi);
}

/// A xorshift generator: small, fast, and the same numbers on every machine (unsigned, so it wraps by
/// definition).
class NoiseSource {
public:
    // Xorshift turns a zero state into zero forever, so a zero seed is swapped for a nonzero
    // constant.
    explicit NoiseSource(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The top 24 bits fit a float exactly. Dividing 0..2^24-1 by 2^23 gives 0 to just under 2,
        // so the result lies in [-1, 1); a shifted state of 2^23 gives 0.
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

private:
    std::uint32_t state_;
};

/// sin(2 pi phase) for phase in [0, 1) from a table with linear steps: within 3e-7 of std::sin, and several
/// times faster, which matters for minutes of music made at start-up.
float SineOfPhase(double phase) {
    static constexpr std::size_t SIZE = 4096;
    // Built on the first call. The additional entry at SIZE lets the last interval read TABLE[i +
    // 1] without wrapping.
    static const std::array<float, SIZE + 1> TABLE = [] {
        std::array<float, SIZE + 1> t{};
        for (std::size_t i = 0; i <= SIZE; ++i) t[i] = static_cast<float>(std::sin(TWO_PI * i / SIZE));
        return t;
    }();
    const double x = phase * SIZE;
    // The cap keeps i + 1 inside the table should phase reach 1. A phase of 0.25 gives x = 1024
    // and frac = 0, which reads the table's peak of 1.
    const auto i = std::min(static_cast<std::size_t>(x), SIZE - 1);
    const auto frac = static_cast<float>(x - static_cast<double>(i));
    return TABLE[i] + frac * (TABLE[i + 1] - TABLE[i]);
}

/// Removes most of the aliasing of a hard edge in a square or saw cycle (the polyBLEP correction).
double Blep(double t, double dt) {
    // t is the phase since the edge and dt the phase step per sample. The result runs from -1 to 0
    // in the step after the edge and from 0 to 1 in the step before it, and is 0 elsewhere. With
    // dt = 0.1 and t = 0.05 it is -0.25.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

/// Two one-pole sections in a row: a gentle 12 dB per octave slope.
class TwoPoleLowPass {
public:
    // A cutoff of 0 gives a coefficient of 1, which makes both sections follow their input at
    // once, so the filter is off.
    explicit TwoPoleLowPass(float cutoff)
        : a_(cutoff > 0 ? static_cast<float>(1 - std::exp(-TWO_PI * cutoff / SAMPLE_RATE)) : 1) {}
    float operator()(float x) {
        y1_ += a_ * (x - y1_);
        y2_ += a_ * (y1_ - y2_);
        return y2_;
    }

private:
    float a_;
    float y1_ = 0;
    float y2_ = 0;
};

class TwoPoleHighPass {
public:
    explicit TwoPoleHighPass(float cutoff) : on_(cutoff > 0) {
        // When the filter is off, rc is 1 just to avoid a division by zero; operator() returns its
        // input before a_ matters.
        const double rc = on_ ? 1 / (TWO_PI * cutoff) : 1;
        a_ = static_cast<float>(rc / (rc + 1 / SAMPLE_RATE));
    }
    float operator()(float x) {
        if (!on_) return x;
        // Each section passes on changes of its input and lets a constant level decay. The
        // previous input must be stored after it is used, or the difference would be zero.
        y1_ = a_ * (y1_ + x - x1_);
        x1_ = x;
        y2_ = a_ * (y2_ + y1_ - x2_);
        x2_ = y1_;
        return y2_;
    }

private:
    bool on_;
    float a_ = 1;
    float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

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
    // A missing or non-string wave reads as "sine" and is not reported; text that matches no name
    // is reported and also plays as a sine.
    const std::string text = v.String("wave", "sine");
    for (const Name& n : NAMES)
        if (text == n.text) return n.wave;
    if (problems) problems->push_back("unknown wave \"" + text + "\"");
    return Waveform::Sine;
}

}  // namespace

// The release scales the level reached at `hold`, so a note let go during its attack fades from
// there without a jump. With the default envelope and a hold of 0.001 s the level is 0.5 at
// let-go, and 0.125 halfway through the release.
float Envelope::At(float t, float hold) const {
    if (t < 0) return 0;
    auto held = [this](float x) {
        // The strict comparisons here and for decay skip a stage of zero length before it can
        // divide by zero.
        if (x < attack) return x / attack;
        x -= attack;
        if (x < decay) {
            const float k = 1 - x / decay;
            // Halfway through the default decay, k is 0.5 and the level 0.8 + 0.2 * 0.25 = 0.85.
            return sustain + (1 - sustain) * k * k;
        }
        return sustain;
    };
    if (t < hold) return held(t);
    const float x = t - hold;
    // A release of 0 also returns here, ahead of the division.
    if (x >= release) return 0;
    const float k = 1 - x / release;
    return held(hold) * k * k;
}

int Echo::Repeats() const {
    if (delay <= 0 || feedback <= 0) return 0;
    int repeats = 0;
    for (float level = feedback; level >= 0.02f && repeats < 8; level *= feedback) ++repeats;
    return repeats;
}

SynthVoice SynthVoice::Read(const AuthoredValues& v, std::uint32_t defaultSeed,
                            std::vector<std::string>* problems) {
    SynthVoice voice;
    voice.wave = ReadWave(v, problems);
    const float nyquist = static_cast<float>(SAMPLE_RATE / 2);
    // The wave must be read before this line, because the default frequency depends on it.
    voice.frequency = Clamped(v, "frequency", voice.wave == Waveform::Noise ? 0.0f : 440.0f, 0, nyquist);
    voice.gain = Clamped(v, "gain", 1, 0, 16);
    voice.ratio = Clamped(v, "ratio", 1, 0.001f, 64);
    // Keeping duty away from 0 and 1 leaves a square cycle with both a high and a low part.
    voice.duty = Clamped(v, "duty", 0.5f, 0.01f, 0.99f);
    voice.sweep = Clamped(v, "sweep", 0, -96, 96);
    voice.sweepTime = Clamped(v, "sweepTime", 0, 0, MAX_SECONDS);
    const AuthoredValues vibrato = v["vibrato"];
    voice.vibratoRate = Clamped(vibrato, "rate", 0, 0, 100);
    voice.vibratoDepth = Clamped(vibrato, "depth", 0, 0, 24);
    voice.lowPass = Clamped(v, "lowPass", 0, 0, nyquist);
    voice.highPass = Clamped(v, "highPass", 0, 0, nyquist);
    // The seed passes through int and back with its bits unchanged, so a negative authored seed
    // becomes a large unsigned one.
    const int seed = v.Int("seed", static_cast<int>(defaultSeed));
    voice.seed = static_cast<std::uint32_t>(seed);
    const AuthoredValues env = v["envelope"];
    Envelope& e = voice.envelope;
    e.attack = Clamped(env, "attack", e.attack, 0, MAX_SECONDS);
    e.decay = Clamped(env, "decay", e.decay, 0, MAX_SECONDS);
    e.sustain = Clamped(env, "sustain", e.sustain, 0, 1);
    e.release = Clamped(env, "release", e.release, 0, MAX_SECONDS);
    const AuthoredValues echo = v["echo"];
    voice.echo.delay = Clamped(echo, "delay", 0, 0, MAX_SECONDS);
    // Feedback stays below 1, so each repeat is quieter than the one before.
    voice.echo.feedback = Clamped(echo, "feedback", 0, 0, 0.95f);
    return voice;
}

// A release of 0.05 s with a delay of 0.25 s and a feedback of 0.5 gives 0.05 + 0.25 * 5 = 1.3 s.
float SynthVoice::Tail() const {
    return envelope.release + echo.delay * static_cast<float>(echo.Repeats());
}

void RenderNote(const SynthVoice& voice, const NoteSpec& note, std::span<float> out, bool wrap) {
    // The empty check also protects the modulo by out.size() further down.
    if (out.empty() || note.amplitude == 0 || voice.gain == 0) return;
    const double base = (note.frequency > 0 ? note.frequency : voice.frequency) * voice.ratio;
    const float hold = std::max(note.hold, 0.0f);
    // Covers the hold and the release only; echoes are written as later copies of these samples.
    const auto length = static_cast<std::size_t>(std::ceil((hold + voice.envelope.release) * SAMPLE_RATE));
    const float sweepTime = voice.sweepTime > 0 ? voice.sweepTime : hold;
    const int repeats = voice.echo.Repeats();
    const auto echoGap = static_cast<std::size_t>(std::lround(voice.echo.delay * SAMPLE_RATE));
    const bool white = voice.wave == Waveform::Noise && !(base > 0 && base < SAMPLE_RATE / 2);
    const bool bends = voice.sweep != 0 || voice.vibratoDepth != 0;

    NoiseSource noise(note.seed);
    float heldNoise = noise.Next();
    float nextNoise = noise.Next();
    TwoPoleLowPass lowPass(voice.lowPass);
    TwoPoleHighPass highPass(voice.highPass);
    double phase = 0;
    const float level = note.amplitude * voice.gain;

    // A step of at most half a cycle keeps the pitch at or below half the sample rate, and lets
    // one subtraction bring the phase back under 1.
    double dt = std::clamp(base / SAMPLE_RATE, 1e-7, 0.5);
    for (std::size_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        // Sweeps and vibrato move slowly against the sample rate: a new pitch every PITCH_STEP samples is
        // plenty.
        if (bends && i % PITCH_STEP == 0) {
            // Once the sweep time is over the pitch stays at its end. A sweep of -12 over 0.5 s is
            // at -6 semitones after 0.25 s, or about 0.707 times the base. With no sweep time and
            // no hold, the full sweep applies at once.
            double semitones = voice.sweep * std::min(sweepTime > 0 ? t / sweepTime : 1.0, 1.0);
            if (voice.vibratoDepth != 0)
                semitones += voice.vibratoDepth * std::sin(TWO_PI * voice.vibratoRate * t);
            dt = std::clamp(base * std::exp2(semitones / 12) / SAMPLE_RATE, 1e-7, 0.5);
        }
        float s = 0;
        switch (voice.wave) {
            case Waveform::Sine:
                s = SineOfPhase(phase);
                break;
            case Waveform::Square: {
                double v = phase < voice.duty ? 1 : -1;
                v += Blep(phase, dt);
                // The falling edge sits at duty, so the phase is shifted, and wrapped into [0, 1),
                // to put that edge at 0 where Blep expects it.
                const double fall = phase - voice.duty;
                v -= Blep(fall < 0 ? fall + 1 : fall, dt);
                s = static_cast<float>(v);
                break;
            }
            case Waveform::Triangle:
                // Runs from -1 at phase 0 to 1 at 0.5 and back. It has no jump, so it needs no
                // Blep.
                s = static_cast<float>(1 - 4 * std::abs(phase - 0.5));
                break;
            case Waveform::Saw:
                // The saw drops from 1 to -1 at the wrap, so the correction is subtracted; at
                // phase 0 it gives 0, the middle of the jump.
                s = static_cast<float>(2 * phase - 1 - Blep(phase, dt));
                break;
            case Waveform::Noise:
                if (white) {
                    s = noise.Next();
                } else {
                    // Glides in a straight line between two random values over one cycle; the wrap
                    // below moves on to the next pair.
                    s = heldNoise + static_cast<float>(phase) * (nextNoise - heldNoise);
                }
                break;
        }
        phase += dt;
        if (phase >= 1) {
            phase -= 1;
            if (voice.wave == Waveform::Noise && !white) {
                heldNoise = nextNoise;
                nextNoise = noise.Next();
            }
        }
        // The envelope comes after the filters, so their ringing cannot outlast the release.
        const float value = highPass(lowPass(s)) * level * voice.envelope.At(static_cast<float>(t), hold);
        float echoLevel = 1;
        // Pass 0 is the note itself at full level; later passes are the echoes.
        for (int r = 0; r <= repeats; ++r, echoLevel *= voice.echo.feedback) {
            std::size_t index = note.start + i + static_cast<std::size_t>(r) * echoGap;
            if (index >= out.size()) {
                // Later echoes never land earlier than this one, so the rest can be skipped too.
                if (!wrap) break;
                index %= out.size();
            }
            out[index] += value * echoLevel;
        }
    }
}

}  // namespace engine
