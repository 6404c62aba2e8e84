#pragma once
// SynthTrack: a synthesised clip made as it plays, from its notes, in chunks, with the samples of a whole
// rendering.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/ClipStream.hpp"
#include "engine/audio/Score.hpp"

namespace engine {

/// The notes of a recipe, ready to be played by any number of streams. Each stream keeps the notes that
/// sound at once (a few dozen players, no samples) and mixes them a chunk at a time, adding them in the order
/// a whole rendering adds them, so its samples are the whole rendering's, bit for bit. A loop's notes come
/// round every pass: what sounds past the end is heard at the start, from the first pass on.
class SynthTrack final : public StreamedSamples {
public:
    /// The most samples a stream mixes in one step (its only buffer).
    static constexpr std::size_t CHUNK = 512;

    /// Makes the whole track once, a chunk at a time, to find its loudest sample (the time of a whole
    /// rendering, none of its memory).
    explicit SynthTrack(Score score);

    std::size_t Frames() const override { return frames_; }
    std::unique_ptr<ClipStream> Open() const override;
    /// What every mixed sample is multiplied by, so that the loudest is the recipe's peak.
    float Scale() const { return scale_; }
    /// The most notes (echoes counted apart) a stream keeps at once.
    std::size_t MostSounding() const { return capacity_; }

private:
    class Stream;
    /// One note or one of its echoes, where it starts in a pass.
    struct Strike {
        const SynthVoice* voice;
        NoteSpec note;        // `start` is in the pass, below Frames()
        float echoLevel;      // 1, then the echo's feedback times the one before
        std::uint32_t order;  // its note's place in the score: notes are added in that order
        std::size_t length;   // samples, as its note player makes them
    };
    std::size_t CountMostSounding() const;

    Score score_;                  // owns the voices the strikes point at
    std::vector<Strike> strikes_;  // by start
    std::size_t frames_ = 0;
    bool wrap_ = false;
    std::size_t capacity_ = 0;
    float scale_ = 0;
};

}  // namespace engine
