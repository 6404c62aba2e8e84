/*
 * Drives AudioSource components through an AudioSystem on the null backend and judges each call by
 * what the backend recorded. A start shows up in Plays, what is sounding now in Voices, and Tick
 * moves time on by frames of 1/60 s, so clips of exact lengths end on known frames. The tests
 * cover the two kinds of sound a source makes, its one clip and its overlapping one-shots, and how
 * volume, pause, stop, disabling and the loss of the system act on both.
 */
#include "engine/audio/AudioSource.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "engine/platform/Log.hpp"
#include "tests/engine/audio/AudioFixture.hpp"

namespace engine {
namespace {

using test::AudioTest;
using test::Tone;

class AudioSourceTest : public AudioTest {
protected:
    AudioSource& NewSource(const char* name = "speaker") {
        return GameObject::Create(name).AddComponent<AudioSource>();
    }
    // Finds the first voice playing a clip of that name, or null when there is none. Callers here
    // dereference it unchecked, so they ask only while the clip must still be sounding, and look
    // it up again for each check.
    const NullAudioBackend::Voice* VoiceOf(const std::string& clip) const {
        for (const auto& v : backend->Voices())
            if (v.clip->Name() == clip) return &v;
        return nullptr;
    }
};

TEST_F(AudioSourceTest, PlayRecordsTheClipAndEndsWhenItsLengthHasPassed) {
    AudioSource& source = NewSource();
    source.SetClip(Tone("theme", 0.5));  // 30 frames of 1/60 s
    source.SetVolume(0.25f);
    Tick(6);
    source.Play();
    ASSERT_EQ(backend->Plays().size(), 1u);
    const PlayRecord& played = backend->Plays().front();
    EXPECT_EQ(played.clip, "theme");
    EXPECT_FLOAT_EQ(played.volume, 0.25f);
    EXPECT_FALSE(played.loop);
    EXPECT_NEAR(played.time, 0.1, 1e-6) << "backend time when it started";
    EXPECT_TRUE(source.IsPlaying());
    // Six frames passed before Play, yet time() counts from the start of the clip: 15 frames give
    // 0.25 s. The checks then straddle the end at frame 30, with 29 frames still playing and 31
    // finished.
    Tick(15);
    EXPECT_NEAR(source.time(), 0.25f, 1e-4f);
    Tick(14);
    EXPECT_TRUE(source.IsPlaying());
    Tick(2);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.time(), 0);
    EXPECT_EQ(audio->SoundingSources(), 0u) << "a quiet source is no longer walked each frame";
}

TEST_F(AudioSourceTest, ALoopingClipGoesOnAndItsTimeWraps) {
    AudioSource& source = NewSource();
    source.SetClip(Tone("loop", 0.5));
    source.SetLoop(true);
    source.Play();
    // 45 frames are 0.75 s: one full pass of 0.5 s, then 0.25 s into the second.
    Tick(45);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.time(), 0.25f, 1e-3f);
    EXPECT_TRUE(backend->Plays().back().loop);
    source.SetLoop(false);
    // Another second is two more passes, so a flag that took effect at once would have ended the
    // clip by now.
    Tick(60);
    EXPECT_TRUE(source.IsPlaying()) << "the loop flag is taken at the next Play";
    source.Play();
    Tick(31);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheClip) {
    AudioSource& source = NewSource();
    source.SetVolume(0.5f);
    source.SetClip(Tone("music", 2));
    source.Play();
    const AudioClipPtr hit = Tone("punch", 0.25);
    source.PlayOneShot(hit, 1);
    Tick(5);
    source.PlayOneShot(hit, 0.5f);
    source.PlayOneShot(Tone("coin", 0.1), 2);
    EXPECT_EQ(backend->CountPlaying("punch"), 2u);
    EXPECT_EQ(backend->Voices().size(), 4u);
    EXPECT_EQ(source.OneShotCount(), 3u);
    ASSERT_EQ(backend->Plays().size(), 4u);
    EXPECT_FLOAT_EQ(backend->Plays()[1].volume, 0.5f) << "the source volume times the scale";
    EXPECT_FLOAT_EQ(backend->Plays()[2].volume, 0.25f);
    EXPECT_FLOAT_EQ(backend->Plays()[3].volume, 1.0f) << "a scale above one is cut at full volume";
    // This makes 17 frames since the first punch, which ran out at 15. The coin began at 5 and
    // lasted 6 frames, to 11; the second punch began at 5 and lasts until 20.
    Tick(12);
    EXPECT_EQ(backend->CountPlaying("punch"), 1u) << "the first one ended, the second goes on";
    EXPECT_EQ(source.OneShotCount(), 1u);
    Tick(6);
    EXPECT_EQ(source.OneShotCount(), 0u);
    EXPECT_TRUE(source.IsPlaying()) << "one-shots do not touch the clip";
}

TEST_F(AudioSourceTest, AVolumeChangeReachesTheBackendAtOnce) {
    AudioSource& source = NewSource();
    source.SetClip(Tone("music", 2));
    source.Play();
    source.PlayOneShot(Tone("hit", 1), 0.5f);
    struct Case {
        float set, music, hit;
    };
    // The set volume is clamped to 0..1 and NaN becomes 0. The hit follows as that volume times
    // its own scale of 0.5, so 0.4 gives 0.2. The last row shows that the scale survives silence:
    // back at 1, the hit returns to 0.5.
    const Case cases[] = {{0.4f, 0.4f, 0.2f},
                          {1.7f, 1, 0.5f},
                          {-0.3f, 0, 0},
                          {std::numeric_limits<float>::quiet_NaN(), 0, 0},
                          {1, 1, 0.5f}};
    for (const Case& c : cases) {
        source.SetVolume(c.set);
        EXPECT_FLOAT_EQ(source.Volume(), c.music) << c.set;
        EXPECT_FLOAT_EQ(VoiceOf("music")->volume, c.music) << c.set << ": no frame has to pass";
        EXPECT_FLOAT_EQ(VoiceOf("hit")->volume, c.hit) << c.set;
    }
}

TEST_F(AudioSourceTest, PauseHoldsEverythingWhereItIs) {
    AudioSource& source = NewSource();
    source.SetClip(Tone("music", 1));
    source.Play();
    source.PlayOneShot(Tone("hit", 0.5), 1);
    Tick(15);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    EXPECT_TRUE(VoiceOf("music")->paused);
    EXPECT_TRUE(VoiceOf("hit")->paused);
    // Two seconds is longer than either sound, so both would have ended had the pause not held
    // them.
    Tick(120);
    EXPECT_NEAR(source.time(), 0.25f, 1e-4f);
    EXPECT_EQ(source.OneShotCount(), 1u) << "a paused one-shot does not run out";
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    // With 15 frames before the pause and 15 after it, the hit has had its 0.5 s, while the music
    // is halfway.
    Tick(15);
    EXPECT_NEAR(source.time(), 0.5f, 1e-4f);
    EXPECT_EQ(source.OneShotCount(), 0u);
    source.Pause();
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.time(), 0) << "Play starts over, also from a pause";
    EXPECT_EQ(backend->CountPlaying("music"), 1u);
}

TEST_F(AudioSourceTest, StopAndANewClipSilenceWhatTheyShould) {
    AudioSource& source = NewSource();
    source.SetClip(Tone("a", 2));
    source.Play();
    source.PlayOneShot(Tone("hit", 2), 1);
    source.SetClip(Tone("b", 2));
    EXPECT_FALSE(source.IsPlaying()) << "another clip stops the one playing";
    EXPECT_EQ(backend->CountPlaying("a"), 0u);
    EXPECT_EQ(backend->CountPlaying("hit"), 1u) << "but not the one-shots";
    source.SetClip(source.Clip());
    source.Play();
    source.SetClip(source.Clip());
    EXPECT_TRUE(source.IsPlaying()) << "the same clip again changes nothing";
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(backend->Voices().empty()) << "Stop takes the one-shots too";
}

TEST_F(AudioSourceTest, DisablingOrDestroyingTheSourceStopsItsSounds) {
    struct Case {
        const char* what;
        void (*act)(AudioSource&);
    };
    const Case cases[] = {
        {"disabled", [](AudioSource& s) { s.SetEnabled(false); }},
        {"object deactivated", [](AudioSource& s) { s.gameObject().SetActive(false); }},
        {"object destroyed", [](AudioSource& s) { Object::Destroy(&s.gameObject()); }},
        {"component destroyed", [](AudioSource& s) { Object::Destroy(&s); }},
    };
    for (const Case& c : cases) {
        AudioSource& source = NewSource(c.what);
        source.SetClip(Tone("music", 2));
        // Neither the loop nor a two-second hit can end by itself within the single frame below,
        // so empty voices must come from the act.
        source.SetLoop(true);
        source.Play();
        source.PlayOneShot(Tone("hit", 2), 1);
        c.act(source);
        // The outcome is read a frame later, not right after the call. By then `source` may refer
        // to a destroyed object, so only the backend and the system are asked.
        Tick();
        EXPECT_TRUE(backend->Voices().empty()) << c.what;
        EXPECT_EQ(audio->SoundingSources(), 0u) << c.what;
    }
}

TEST_F(AudioSourceTest, AnInactiveSourcePlaysNothing) {
    AudioSource& source = NewSource();
    source.SetClip(Tone("music", 1));
    source.SetEnabled(false);
    source.Play();
    source.PlayOneShot(Tone("hit", 1), 1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(backend->Plays().empty());
    source.SetEnabled(true);
    source.SetClip(nullptr);
    source.Play();
    source.PlayOneShot(nullptr, 1);
    EXPECT_FALSE(source.IsPlaying()) << "no clip, no sound";
    EXPECT_TRUE(backend->Plays().empty());
}

TEST_F(AudioSourceTest, SourcesOutlivingTheSystemFallSilentSafely) {
    AudioSource& source = NewSource();
    source.SetClip(Tone("music", 2));
    source.Play();
    source.PlayOneShot(Tone("hit", 1), 1);
    // The system owns the backend, so `backend` dangles from here on and only the source may be
    // used.
    audio.reset();
    EXPECT_EQ(AudioSystem::Current(), nullptr);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.OneShotCount(), 0u);
    source.Play();
    source.SetVolume(0.5f);
    source.Stop();
    Tick(3);
    EXPECT_FALSE(source.IsPlaying()) << "without a system nothing plays";
}

TEST_F(AudioSourceTest, TemplatesBuildSourcesFromAuthoredValues) {
    engine.Assets().RegisterTemplate(
        "Speaker",
        [this](GameObject& go, const AuthoredValues& v) { engine.Assets().BuildFromValues(go, v); },
        AuthoredValues::Parse(R"({"components": [{"type": "AudioSource", "volume": 0.3, "loop": true,
            "clip": "Sounds/none"}]})"));
    // The capture has to exist before the template is loaded and instantiated, or the line about
    // the clip would be missed.
    LogCapture log;
    GameObject& go = Instantiate(*engine.Assets().LoadTemplate("Speaker"));
    auto* source = go.GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_FLOAT_EQ(source->Volume(), 0.3f);
    EXPECT_TRUE(source->Loop());
    EXPECT_FALSE(source->Clip()) << "a clip that is not shipped stays empty";
    EXPECT_TRUE(log.Contains("[Audio] no sound recipe Sounds/none"));
}

}  // namespace
}  // namespace engine
