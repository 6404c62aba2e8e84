/*
 * Builds clips from stored samples, a stream or a recipe, and answers questions about them. A clip
 * given samples or a stream has no pending_ and is ready at once. A deferred one holds its recipe
 * there: accessors that need the samples go through Prepare, which runs it once and has Take move
 * the result into the mutable fields. From then on format_ tells which vector holds the samples,
 * but when streamed_ is set both vectors are empty and only the frame count is known.
 */
#include "engine/audio/AudioClip.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
template <class T>
std::size_t WholeFrames(std::vector<T>& samples, AudioChannels channels) {
    const auto perFrame = static_cast<std::size_t>(channels);
    // Five stereo samples become 5 - 5 % 2 = 4, so two frames.
    samples.resize(samples.size() - samples.size() % perFrame);
    return samples.size() / perFrame;
}
}  // namespace

AudioClip::AudioClip(std::string name, AudioChannels channels, std::vector<std::int16_t> samples)
    : name_(std::move(name)), format_(SampleFormat::Int16), channels_(channels), pcm16_(std::move(samples)) {
    // Counted in the body because frames_ is declared, and so initialised, before the vector it
    // depends on.
    frames_ = WholeFrames(pcm16_, channels_);
}

AudioClip::AudioClip(std::string name, AudioChannels channels, std::vector<float> samples)
    : name_(std::move(name)),
      format_(SampleFormat::Float32),
      channels_(channels),
      pcmFloat_(std::move(samples)) {
    frames_ = WholeFrames(pcmFloat_, channels_);
}

AudioClip::AudioClip(std::string name, std::shared_ptr<const StreamedSamples> samples)
    : name_(std::move(name)), streamed_(std::move(samples)) {
    // A null stream gives an empty clip, mono and 16-bit by the field defaults.
    frames_ = streamed_ ? streamed_->Frames() : 0;
}

AudioClip::AudioClip(std::string name, Render render)
    : name_(std::move(name)), pending_(std::make_unique<Pending>(std::move(render))) {}

// A copy has the samples: copying a deferred clip makes them first.
AudioClip::AudioClip(const AudioClip& other)
    : name_(other.name_),
      format_(other.Format()),
      channels_(other.channels_),
      frames_(other.frames_),
      pcm16_(other.pcm16_),
      pcmFloat_(other.pcmFloat_),
      streamed_(other.streamed_) {}

AudioClip& AudioClip::operator=(const AudioClip& other) {
    // The temporary is already prepared and has no pending_, so moving it in also drops any recipe
    // this clip still had.
    if (this != &other) *this = AudioClip(other);
    return *this;
}

AudioClip::~AudioClip() = default;

void AudioClip::Prepare() const {
    // pending_ is never reset after rendering, since other threads may be testing it or waiting on
    // its flag.
    if (!pending_) return;
    std::call_once(pending_->once, [this] {
        // Moved into a local so that whatever the recipe captured is freed when this call ends.
        Render render = std::move(pending_->render);
        if (render) Take(render());
        // Pairs with the acquire load in IsPrepared: a thread that sees true also sees the fields
        // Take wrote.
        pending_->done.store(true, std::memory_order_release);
    });
}

bool AudioClip::IsPrepared() const {
    return !pending_ || pending_->done.load(std::memory_order_acquire);
}

void AudioClip::Take(AudioClip&& made) const {
    // A recipe may itself return a deferred clip, whose fields are only filled after this.
    made.Prepare();
    format_ = made.format_;
    channels_ = made.channels_;
    frames_ = made.frames_;
    pcm16_ = std::move(made.pcm16_);
    pcmFloat_ = std::move(made.pcmFloat_);
    streamed_ = std::move(made.streamed_);
}

SampleFormat AudioClip::Format() const {
    Prepare();
    return format_;
}

int AudioClip::Channels() const {
    Prepare();
    return static_cast<int>(channels_);
}

std::size_t AudioClip::Frames() const {
    Prepare();
    return frames_;
}

bool AudioClip::IsStreamed() const {
    Prepare();
    return streamed_ != nullptr;
}

std::unique_ptr<ClipStream> AudioClip::OpenStream() const {
    Prepare();
    return streamed_ ? streamed_->Open() : nullptr;
}

float AudioClip::Sample(std::size_t frame, int channel) const {
    Prepare();
    // A streamed clip has a frame count but no stored samples, so the frame check alone would let
    // an index into an empty vector through.
    if (streamed_ || frame >= frames_ || channel < 0 || channel >= Channels()) return 0;
    // Stereo frame 3, channel 1 is at 3 * 2 + 1 = 7.
    const std::size_t i = frame * static_cast<std::size_t>(Channels()) + static_cast<std::size_t>(channel);
    return format_ == SampleFormat::Int16 ? pcm16_[i] / 32768.0f : pcmFloat_[i];
}

float AudioClip::Peak() const {
    Prepare();
    float peak = 0;
    if (format_ == SampleFormat::Int16) {
        for (std::int16_t s : pcm16_) peak = std::max(peak, std::abs(s / 32768.0f));
    } else {
        // A NaN sample is passed over: std::max keeps its first argument when the comparison is
        // false.
        for (float s : pcmFloat_) peak = std::max(peak, std::abs(s));
    }
    return peak;
}

const void* AudioClip::Data() const {
    Prepare();
    return format_ == SampleFormat::Int16 ? static_cast<const void*>(pcm16_.data())
                                          : static_cast<const void*>(pcmFloat_.data());
}

std::size_t AudioClip::ByteSize() const {
    Prepare();
    // 0 for a streamed clip, even though Frames is not.
    return format_ == SampleFormat::Int16 ? pcm16_.size() * sizeof(std::int16_t)
                                          : pcmFloat_.size() * sizeof(float);
}

}  // namespace engine
