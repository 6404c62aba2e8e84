#pragma once
// A headless engine with an audio system on the null backend, and clips of exact lengths to play.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/NullAudioBackend.hpp"
#include "tests/support/EngineFixture.hpp"

namespace engine::test {

/// A sine tone of `seconds` (rounded to whole samples) at half scale.
inline AudioClipPtr Tone(std::string name, double seconds, float frequency = 440) {
    std::vector<std::int16_t> samples(static_cast<size_t>(std::lround(seconds * AUDIO_FREQUENCY)));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] =
            static_cast<std::int16_t>(16384 * std::sin(6.283185307179586 * frequency * i / AUDIO_FREQUENCY));
    return std::make_shared<const AudioClip>(std::move(name), AudioChannels::Mono, std::move(samples));
}

/// The samples of a mono 16-bit clip, stored or streamed (one pass of a stream).
inline std::vector<std::int16_t> Pcm16(const AudioClip& clip) {
    std::vector<std::int16_t> samples(clip.Frames());
    if (auto stream = clip.OpenStream()) {
        samples.resize(stream->Read(samples, false));
    } else if (clip.Format() == SampleFormat::Int16 && clip.Channels() == 1) {
        const auto* data = static_cast<const std::int16_t*>(clip.Data());
        samples.assign(data, data + clip.Frames());
    }
    return samples;
}

class AudioTest : public enginetest::EngineTest {
protected:
    AudioTest() {
        auto null = std::make_unique<NullAudioBackend>();
        backend = null.get();
        audio = std::make_unique<AudioSystem>(engine, std::move(null));
    }

    NullAudioBackend* backend = nullptr;  // owned by `audio`
    std::unique_ptr<AudioSystem> audio;   // declared after the engine, so it goes first
};

}  // namespace engine::test
