#pragma once
// Score: a sound recipe read into voices and timed notes, before anything is rendered.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/SynthVoice.hpp"

namespace engine {

class AuthoredValues;

/// One note of one voice, timed in seconds.
struct ScoreNote {
    const SynthVoice* voice;  // one of the score's own voices
    double start;
    float hold;
    float frequency;
    float amplitude;
    std::uint32_t seed;
};

/// What a recipe asks for. Notes point at the score's voices, which stay where they are when the score is
/// moved (a vector's buffer and a map's nodes move with it), never when it is copied: so no copies.
struct Score {
    Score() = default;
    Score(Score&&) noexcept = default;
    Score& operator=(Score&&) noexcept = default;
    Score(const Score&) = delete;
    Score& operator=(const Score&) = delete;

    std::vector<SynthVoice> layerVoices;
    std::map<std::string, std::vector<SynthVoice>, std::less<>> instruments;
    std::vector<ScoreNote> notes;  // layers first, then the tracks in order
    double musicalEnd = 0;         // where the written material ends (a loop's length)
    double soundingEnd = 0;        // where the last tail dies away
    double seconds = 0;            // the clip's length: the recipe's, or the end that suits a loop or not
    bool loop = false;
    float peak = 0.8f;                  // the loudest sample after scaling
    std::vector<std::string> problems;  // what the recipe gets wrong, one line each
};

/// Reads the layers, instruments and tracks of `recipe`. Lenient: what does not read is left out and named in
/// `problems`.
Score ReadScore(const AuthoredValues& recipe);

}  // namespace engine
