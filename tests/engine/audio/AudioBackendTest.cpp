/*
 * Exercises three ways to get an audio backend: the null backend that keeps time without a device,
 * the SDL backend on SDL's dummy and disk drivers, and CreateAudioBackend, which picks between
 * them. The tests using SDL pick the driver through ScopedEnv before opening the backend, and
 * declare that guard first so the backend closes before the variable is restored. Voice id 0
 * stands for "nothing was played" throughout, so tests check for it before relying on an id. SDL
 * voices end in real time and are polled with a limit, while the null backend and AudioSource
 * advance by the time step they are handed.
 */
#include "engine/audio/AudioBackend.hpp"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/NullAudioBackend.hpp"
#include "engine/audio/SdlAudioBackend.hpp"
#include "engine/audio/Synthesizer.hpp"
#include "engine/object/AuthoredValues.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/platform/Log.hpp"
#include "tests/engine/audio/AudioFixture.hpp"
#include "tests/support/EngineFixture.hpp"
#include "tests/support/ScratchDir.hpp"

namespace engine {
namespace {

using test::Tone;

/// Sets an environment variable for its lifetime (SDL reads its drivers from there when audio starts).
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        // The old value is copied into a string before setenv runs, because the pointer from
        // getenv may not survive a change to the environment.
        if (const char* old = ::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        // A variable that was unset before is removed again, not left as an empty string, which a
        // reader of the environment could tell apart.
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    // A copy would restore the variable a second time, possibly over a newer value.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive this object; the callers pass string
    // literals.
    const char* name_;
    // Empty when the variable was not set, which differs from being set to an empty string.
    std::optional<std::string> old_;
};

/// Polls until the voice has ended; the device plays in real time on its own thread.
bool WaitUntilEnded(const AudioBackend& backend, VoiceId voice, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (backend.IsActive(voice)) {
        // The limit is looked at only while the voice is still active, so a voice that ended
        // during the last sleep counts as ended even if the limit has just passed.
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

TEST(AudioBackendTest, VolumesClampToTheUnitRange) {
    struct Case {
        float in, out;
    };
    // NaN needs a rule of its own: it compares false with everything, so a plain min/max clamp
    // could let it through. Here it must come out as 0, while infinity becomes 1.
    const Case cases[] = {{0.5f, 0.5f},
                          {1.7f, 1},
                          {-0.3f, 0},
                          {std::numeric_limits<float>::quiet_NaN(), 0},
                          {std::numeric_limits<float>::infinity(), 1}};
    for (const Case& c : cases) EXPECT_EQ(ClampVolume(c.in), c.out) << c.in;
}

// Starting one below the maximum gives max - 1, max, then 1 and 2: the wrap skips 0, since Play
// returns that when it refuses a clip. A counter started at 0 skips it as well.
TEST(AudioBackendTest, VoiceIdsWrapAtTheTopAndNeverHandOutZero) {
    VoiceIds ids(std::numeric_limits<VoiceId>::max() - 1);
    EXPECT_EQ(ids.Next(), std::numeric_limits<VoiceId>::max() - 1);
    EXPECT_EQ(ids.Next(), std::numeric_limits<VoiceId>::max());
    EXPECT_EQ(ids.Next(), 1u);
    EXPECT_EQ(ids.Next(), 2u);
    EXPECT_EQ(VoiceIds(0).Next(), 1u);
}

TEST(NullAudioBackendTest, KeepsOnlyTheLatestRecordsAndIgnoresUnknownVoices) {
    NullAudioBackend backend;
    const AudioClipPtr clip = Tone("tick", 0.01);
    // Ids run from 1 to MAX_RECORDS + 5, and the five oldest records are dropped, so the first one
    // left belongs to voice 6.
    for (size_t i = 0; i < NullAudioBackend::MAX_RECORDS + 5; ++i) backend.Play(clip, 1, false);
    EXPECT_EQ(backend.Plays().size(), NullAudioBackend::MAX_RECORDS);
    EXPECT_EQ(backend.Plays().front().voice, 6u) << "the oldest went first";
    // One step longer than the clip takes every voice past its end at once.
    backend.Update(0.02f);
    EXPECT_TRUE(backend.Voices().empty());
    EXPECT_EQ(backend.Play(nullptr, 1, false), 0u);
    EXPECT_EQ(backend.Play(std::make_shared<const AudioClip>(), 1, false), 0u)
        << "an empty clip has nothing to play";
    // None of these ids names a live voice, so the calls must simply do nothing.
    backend.Stop(12345);
    backend.SetVolume(0, 1);
    backend.SetPaused(77, true);
    EXPECT_FALSE(backend.IsActive(0));
    EXPECT_TRUE(backend.IsSilent());
}

TEST(SdlAudioBackendTest, OpensOnTheDummyDriverAndPlaysClipsOfEveryFormat) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    std::string error;
    auto sdl = SdlAudioBackend::Open(&error);
    ASSERT_TRUE(sdl) << error;
    EXPECT_FALSE(sdl->IsSilent());
    EXPECT_GT(sdl->DeviceFrequency(), 0);
    EXPECT_GE(sdl->DeviceChannels(), 1);

    AudioClipPtr mono = Tone("mono", 0.1);
    // Interleaved samples: 2 * 4410 floats are 4410 stereo frames.
    AudioClipPtr stereo = std::make_shared<const AudioClip>("stereo", AudioChannels::Stereo,
                                                            std::vector<float>(2 * 4410, 0.5f));
    const VoiceId once = sdl->Play(mono, 0.8f, false);
    const VoiceId looping = sdl->Play(stereo, 1, true);
    ASSERT_NE(once, 0u);
    ASSERT_NE(looping, 0u);
    EXPECT_NE(once, looping);
    EXPECT_TRUE(sdl->IsActive(once));
    // One converted copy is held per clip played, here one for mono and one for stereo.
    EXPECT_EQ(sdl->ConvertedClips(), 2u);
    sdl->SetVolume(once, 0.3f);
    sdl->SetPaused(looping, true);
    EXPECT_TRUE(sdl->IsActive(looping)) << "a paused voice is still there";
    sdl->SetPaused(looping, false);

    EXPECT_TRUE(WaitUntilEnded(*sdl, once, std::chrono::seconds(3))) << "the device plays it to its end";
    EXPECT_TRUE(sdl->IsActive(looping));
    sdl->Stop(looping);
    EXPECT_FALSE(sdl->IsActive(looping));

    sdl->Update(0);
    EXPECT_EQ(sdl->ConvertedClips(), 2u) << "still held by this test";
    mono.reset();
    stereo.reset();
    // Copies are let go in Update, not at the moment the last outside owner releases the clip, so
    // the count is read only after this call.
    sdl->Update(0);
    EXPECT_EQ(sdl->ConvertedClips(), 0u) << "nobody holds them: their device copies go";
    EXPECT_EQ(sdl->Play(nullptr, 1, false), 0u);
}

TEST(SdlAudioBackendTest, ABusyMixerDropsTheExtraSound) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    // The error pointer may be null, and the second argument caps the mixer at two channels.
    auto sdl = SdlAudioBackend::Open(nullptr, 2);
    ASSERT_TRUE(sdl);
    const AudioClipPtr clip = Tone("long", 2);
    // Both voices loop, so neither can end by itself and free a channel before the refusal is
    // checked.
    const VoiceId a = sdl->Play(clip, 1, true);
    const VoiceId b = sdl->Play(clip, 1, true);
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    EXPECT_EQ(sdl->Play(clip, 1, false), 0u) << "two channels, both sounding";
    sdl->Stop(a);
    // With b still looping, this sound can only take the channel that a left. If ids were bare
    // channel numbers, a would now look active again.
    EXPECT_NE(sdl->Play(clip, 1, false), 0u) << "a channel came free";
    EXPECT_FALSE(sdl->IsActive(a)) << "its id does not follow the channel to the next sound";
}

TEST(SdlAudioBackendTest, StreamedMusicPlaysOnTheDeviceThreadAndItsStreamGoesWithItsVoice) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    auto sdl = SdlAudioBackend::Open();
    ASSERT_TRUE(sdl);
    std::string error;
    AudioClipPtr music = std::make_shared<const AudioClip>(SynthesizeStreamed(
        AuthoredValues::Parse(R"({"loop": true, "tempo": 600, "instruments": {"i": {"wave": "square"}},
            "tracks": [{"instrument": "i", "notes": "C4 E4 G4"}]})",
                              &error),
        "loop"));
    ASSERT_TRUE(error.empty()) << error;
    // The recipe is marked as a loop, yet it is played with looping off: the argument to Play
    // decides, so this voice ends.
    AudioClipPtr once = std::make_shared<const AudioClip>(SynthesizeStreamed(
        AuthoredValues::Parse(R"({"loop": true, "length": 0.05, "layers": [{"duration": 0.04}]})"), "once"));
    const VoiceId looping = sdl->Play(music, 1, true);
    const VoiceId shortOne = sdl->Play(once, 1, false);
    ASSERT_NE(looping, 0u);
    ASSERT_NE(shortOne, 0u);
    EXPECT_EQ(sdl->ConvertedClips(), 0u) << "streamed clips have no stored copy";
    sdl->SetPaused(looping, true);
    sdl->SetPaused(looping, false);
    sdl->SetVolume(looping, 0.2f);
    EXPECT_TRUE(WaitUntilEnded(*sdl, shortOne, std::chrono::seconds(3))) << "a stream played once ends";
    EXPECT_TRUE(sdl->IsActive(looping)) << "the loop goes round";
    // Weak pointers watch the clips without keeping them alive, so after the resets below only the
    // backend can still own them.
    const std::weak_ptr<const AudioClip> ended = once;
    const std::weak_ptr<const AudioClip> playing = music;
    once.reset();
    music.reset();
    sdl->Update(0);
    EXPECT_TRUE(ended.expired()) << "the voice that ended let go of its clip";
    EXPECT_FALSE(playing.expired()) << "a channel still plays this one";
    EXPECT_TRUE(sdl->IsActive(looping));
    // The loop is left playing: the backend closes the device before its stream goes (the leak check and the
    // address sanitizer watch this end).
}

TEST(SdlAudioBackendTest, TheDiskDriverReceivesTheSamplesAtTheirVolume) {
    testsupport::ScratchDir dir;
    const std::string file = (dir / "out.raw").string();
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv output("SDL_DISKAUDIOFILE", file);
    {
        // The inner scope closes the backend before the file is read, so that everything the
        // device wrote is there.
        auto sdl = SdlAudioBackend::Open();
        ASSERT_TRUE(sdl);
        const VoiceId voice = sdl->Play(Tone("tone", 0.1), 0.5f, false);
        ASSERT_NE(voice, 0u);
        EXPECT_TRUE(WaitUntilEnded(*sdl, voice, std::chrono::seconds(3)));
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int loudest = 0;
    // Each sample is two bytes, low byte first. Going through uint8_t keeps a negative low byte
    // from spreading its sign over the high one, and the bound skips an odd byte at the end.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto sample = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                                      static_cast<std::uint8_t>(bytes[i + 1]) << 8);
        loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    }
    // A half-scale tone at half volume: a quarter of full scale reaches the device.
    EXPECT_NEAR(loudest, 8192, 300);
}

TEST(SdlAudioBackendTest, TheDiskDriverReceivesAStreamedTrackSampleForSample) {
    testsupport::ScratchDir dir;
    const std::string file = (dir / "out.raw").string();
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv output("SDL_DISKAUDIOFILE", file);
    const AuthoredValues recipe = AuthoredValues::Parse(
        R"({"loop": true, "tempo": 480, "instruments": {"i": {"wave": "saw", "lowPass": 3000,
            "echo": {"delay": 0.05, "feedback": 0.5}}}, "tracks": [{"instrument": "i", "notes": "A3 C4 E4 R"}]})");
    // The reference is the same recipe rendered in one go; the streamed version has to match it
    // exactly, filter and echo included.
    const std::vector<std::int16_t> whole = test::Pcm16(Synthesize(recipe));
    {
        auto sdl = SdlAudioBackend::Open();
        ASSERT_TRUE(sdl);
        const auto track = std::make_shared<const AudioClip>(SynthesizeStreamed(recipe, "track"));
        const VoiceId voice = sdl->Play(track, 1, false);
        ASSERT_NE(voice, 0u);
        EXPECT_TRUE(WaitUntilEnded(*sdl, voice, std::chrono::seconds(3)));
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> heard(bytes.size() / 2);
    std::memcpy(heard.data(), bytes.data(), heard.size() * 2);
    // The device played silence until the track started: line both up at their first sound.
    const auto first = [](const std::vector<std::int16_t>& v) {
        // Gives the index of the first non-zero sample, or the size when all are zero, which the
        // check on the heard samples below catches.
        return std::find_if(v.begin(), v.end(), [](std::int16_t s) { return s != 0; }) - v.begin();
    };
    // The reference may open with zeros too, so both leads are skipped. With 1 zero in the
    // reference and 1000 in the file, whole[1] is compared with heard[1000].
    const auto skip = first(whole);
    const auto at = first(heard);
    ASSERT_LT(at, static_cast<long>(heard.size()));
    // std::equal is given no end for the second range, so enough samples must remain there or it
    // would read past the vector. Anything after the track is not compared.
    ASSERT_GE(heard.size() - static_cast<std::size_t>(at), whole.size() - static_cast<std::size_t>(skip));
    EXPECT_TRUE(std::equal(whole.begin() + skip, whole.end(), heard.begin() + at))
        << "at full volume, as made";
}

TEST(CreateAudioBackendTest, WithADeviceTheGameSoundsThroughSdl) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    EngineConfig config;
    config.persistentSettings = false;
    Engine engine(config);
    AudioSystem audio(engine, CreateAudioBackend(false));
    EXPECT_FALSE(audio.IsSilent());
    auto& source = GameObject::Create("speaker").AddComponent<AudioSource>();
    source.SetClip(Tone("music", 1));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // Six steps of 1/60 s make 0.1 s, well inside the clip. The loop does not wait for real time,
    // so the source's position must follow the engine's ticks, not the device.
    for (int i = 0; i < 6; ++i) engine.Tick(enginetest::STEP);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.time(), 0.1f, 1e-4f);
}

TEST(CreateAudioBackendTest, AnAudioDeviceThatFailsToOpenMeansSilenceAndOneLogLine) {
    // SDL knows no driver by this name, so opening the device fails and the fallback is taken.
    ScopedEnv driver("SDL_AUDIODRIVER", "zavrok-no-such-driver");
    LogCapture log;
    std::unique_ptr<AudioBackend> backend = CreateAudioBackend(false);
    ASSERT_TRUE(backend);
    EXPECT_TRUE(backend->IsSilent());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Audio] no audio device, playing silently: SDL audio: "));
    EXPECT_NE(backend->Play(Tone("still", 0.1), 1, false), 0u) << "the silent backend goes on keeping time";
}

TEST(CreateAudioBackendTest, MuteIsSilentWithoutAWord) {
    // The dummy driver would open here, so the silence comes from the mute argument and not from a
    // failed device, which would have logged a warning.
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    LogCapture log;
    EXPECT_TRUE(CreateAudioBackend(true)->IsSilent());
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(SdlAudioBackend::Open()) << "mute never opened the device";
}

}  // namespace
}  // namespace engine
