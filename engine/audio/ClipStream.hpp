#pragma once
// ClipStream: a clip whose samples are made while it plays, a few at a time, instead of held whole.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace engine {

/// One voice's way through a streamed clip (mono, 16-bit). Read runs on the audio device's thread: it never
/// allocates, never blocks and never logs.
class ClipStream {
public:
    virtual ~ClipStream() = default;
    /// Writes the next samples into `out` and answers how many: all of them while the clip lasts, and always
    /// when `loop` (after the clip's last sample comes its first, seamlessly); fewer once a clip played once
    /// has ended.
    virtual std::size_t Read(std::span<std::int16_t> out, bool loop) = 0;
};

/// What a streamed clip shares between the voices that play it: its length and a way to start a stream.
class StreamedSamples {
public:
    virtual ~StreamedSamples() = default;
    virtual std::size_t Frames() const = 0;
    /// A stream at the clip's first sample; the clip's samples must outlive it. Allocates (game thread only).
    virtual std::unique_ptr<ClipStream> Open() const = 0;
};

}  // namespace engine
