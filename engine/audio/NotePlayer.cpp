#include "engine/audio/NotePlayer.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.hpp"

namespace engine {

namespace {

constexpr double SAMPLE_RATE = AUDIO_FREQUENCY;
constexpr double TWO_PI = 2 * std::numbers::pi;
constexpr std::size_t PITCH_STEP = 16;

/// sin(2 pi phase) for phase in [0, 1) from a table with linear steps: within 3e-7 of std::sin, and several
/// times faster, which matters for minutes of music.
float SineOfPhase(double phase) {
    static constexpr std::size_t SIZE = 4096;
    static const std::array<float, SIZE + 1> TABLE = [] {
        std::array<float, SIZE + 1> t{};
        for (std::size_t i = 0; i <= SIZE; ++i) t[i] = static_cast<float>(std::sin(TWO_PI * i / SIZE));
        return t;
    }();
    const double x = phase * SIZE;
    const auto i = std::min(static_cast<std::size_t>(x), SIZE - 1);
    const auto frac = static_cast<float>(x - static_cast<double>(i));
    return TABLE[i] + frac * (TABLE[i + 1] - TABLE[i]);
}

/// Removes most of the aliasing of a hard edge in a square or saw cycle (the polyBLEP correction).
double Blep(double t, double dt) {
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

}  // namespace

TwoPoleLowPass::TwoPoleLowPass(float cutoff)
    : a_(cutoff > 0 ? static_cast<float>(1 - std::exp(-TWO_PI * cutoff / SAMPLE_RATE)) : 1) {}

TwoPoleHighPass::TwoPoleHighPass(float cutoff) : on_(cutoff > 0) {
    const double rc = on_ ? 1 / (TWO_PI * cutoff) : 1;
    a_ = static_cast<float>(rc / (rc + 1 / SAMPLE_RATE));
}

NotePlayer::NotePlayer(const SynthVoice& voice, const NoteSpec& note)
    : voice_(&voice),
      base_((note.frequency > 0 ? note.frequency : voice.frequency) * voice.ratio),
      hold_(std::max(note.hold, 0.0f)),
      level_(note.amplitude * voice.gain),
      noise_(note.seed),
      lowPass_(voice.lowPass),
      highPass_(voice.highPass) {
    length_ = static_cast<std::size_t>(std::ceil((hold_ + voice.envelope.release) * SAMPLE_RATE));
    sweepTime_ = voice.sweepTime > 0 ? voice.sweepTime : hold_;
    white_ = voice.wave == Waveform::Noise && !(base_ > 0 && base_ < SAMPLE_RATE / 2);
    bends_ = voice.sweep != 0 || voice.vibratoDepth != 0;
    heldNoise_ = noise_.Next();
    nextNoise_ = noise_.Next();
    dt_ = std::clamp(base_ / SAMPLE_RATE, 1e-7, 0.5);
}

// Inlined into Fill, where it runs on a copy of the player that nothing else can see: its state stays in
// registers instead of being stored and reloaded around every sample written.
[[gnu::always_inline]] inline float NotePlayer::Step() {
    const SynthVoice& voice = *voice_;
    const double t = static_cast<double>(i_) / SAMPLE_RATE;
    // Sweeps and vibrato move slowly against the sample rate: a new pitch every PITCH_STEP samples is plenty.
    if (bends_ && i_ % PITCH_STEP == 0) {
        double semitones = voice.sweep * std::min(sweepTime_ > 0 ? t / sweepTime_ : 1.0, 1.0);
        if (voice.vibratoDepth != 0)
            semitones += voice.vibratoDepth * std::sin(TWO_PI * voice.vibratoRate * t);
        dt_ = std::clamp(base_ * std::exp2(semitones / 12) / SAMPLE_RATE, 1e-7, 0.5);
    }
    float s = 0;
    switch (voice.wave) {
        case Waveform::Sine:
            s = SineOfPhase(phase_);
            break;
        case Waveform::Square: {
            double v = phase_ < voice.duty ? 1 : -1;
            v += Blep(phase_, dt_);
            const double fall = phase_ - voice.duty;
            v -= Blep(fall < 0 ? fall + 1 : fall, dt_);
            s = static_cast<float>(v);
            break;
        }
        case Waveform::Triangle:
            s = static_cast<float>(1 - 4 * std::abs(phase_ - 0.5));
            break;
        case Waveform::Saw:
            s = static_cast<float>(2 * phase_ - 1 - Blep(phase_, dt_));
            break;
        case Waveform::Noise:
            if (white_) {
                s = noise_.Next();
            } else {
                s = heldNoise_ + static_cast<float>(phase_) * (nextNoise_ - heldNoise_);
            }
            break;
    }
    phase_ += dt_;
    if (phase_ >= 1) {
        phase_ -= 1;
        if (voice.wave == Waveform::Noise && !white_) {
            heldNoise_ = nextNoise_;
            nextNoise_ = noise_.Next();
        }
    }
    const float value = highPass_(lowPass_(s)) * level_ * voice.envelope.At(static_cast<float>(t), hold_);
    ++i_;
    return value;
}

bool NotePlayer::Silent() const {
    return voice_->envelope.SilentFrom(static_cast<float>(static_cast<double>(i_) / SAMPLE_RATE), hold_);
}

float NotePlayer::Next() {
    return Step();
}

std::size_t NotePlayer::Fill(std::span<float> out) {
    const std::size_t n = std::min(out.size(), length_ - std::min(i_, length_));
    NotePlayer local = *this;
    for (std::size_t k = 0; k < n; ++k) out[k] = local.Step();
    *this = local;
    return n;
}

void NotePlayer::Skip(std::size_t count) {
    for (std::size_t n = 0; n < count && !Done(); ++n) Next();
}

}  // namespace engine
