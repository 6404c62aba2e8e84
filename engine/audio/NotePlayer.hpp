#pragma once
// NotePlayer: one note of a voice made sample by sample, so a whole clip and a stream make the same samples.

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/audio/SynthVoice.hpp"

namespace engine {

/// A xorshift generator: small, fast, and the same numbers on every machine (unsigned, so it wraps by
/// definition).
class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed = 1) : state_(seed != 0 ? seed : 0x9E3779B9u) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

private:
    std::uint32_t state_;
};

/// Two one-pole sections in a row: a gentle 12 dB per octave slope.
class TwoPoleLowPass {
public:
    explicit TwoPoleLowPass(float cutoff = 0);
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
    explicit TwoPoleHighPass(float cutoff = 0);
    float operator()(float x) {
        if (!on_) return x;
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

/// The dry samples of one note (no echo): oscillator, sweep, vibrato, filters, level and envelope. Plain
/// state, no heap: a stream keeps as many as sound at once and moves each on a few samples at a time.
class NotePlayer {
public:
    NotePlayer() = default;
    /// `voice` must outlive the player.
    NotePlayer(const SynthVoice& voice, const NoteSpec& note);

    /// Samples the note lasts, its release included.
    std::size_t Length() const { return length_; }
    /// Samples made so far.
    std::size_t Position() const { return i_; }
    bool Done() const { return i_ >= length_; }
    /// The next sample (only while not Done).
    float Next();
    /// Writes the next samples into `out` until it is full or the note is done; answers how many. The same
    /// samples as Next, made in one tight loop.
    std::size_t Fill(std::span<float> out);
    /// Moves on `count` samples without using them (a note that began before a stream's first sample).
    void Skip(std::size_t count);
    /// Whether every sample from here on is exactly 0 (a drum past its decay): adding them changes no sum.
    bool Silent() const;
    /// Ends the note here.
    void Finish() { i_ = length_; }

private:
    float Step();

    const SynthVoice* voice_ = nullptr;
    double base_ = 0;
    double dt_ = 0;
    double phase_ = 0;
    float hold_ = 0;
    float sweepTime_ = 0;
    float level_ = 0;
    bool white_ = false;
    bool bends_ = false;
    std::size_t length_ = 0;
    std::size_t i_ = 0;
    NoiseSource noise_;
    float heldNoise_ = 0;
    float nextNoise_ = 0;
    TwoPoleLowPass lowPass_;
    TwoPoleHighPass highPass_;
};

}  // namespace engine
