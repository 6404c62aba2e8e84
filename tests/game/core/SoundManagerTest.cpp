/*
 * Runs the authored sound manager against a null audio backend that records plays and voices, so
 * nothing has to be heard. Settings flow from the platform's key-value store through the manager
 * to the two audio sources, and go back to the store on pause, focus loss, quit or an explicit
 * Save(). Music changes run as fades that advance with the frames, so the tests step simulated
 * time and look at the source's volume, the recorded plays and the completions. A new fade
 * replaces the one in progress, and several tests depend on that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/NullAudioBackend.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "engine/platform/KeyValueSettings.hpp"
#include "engine/platform/Platform.hpp"
#include "game/GameSetup.hpp"
#include "game/GameState.hpp"
#include "game/core/SoundManager.hpp"
#include "tests/game/BootFixture.hpp"

namespace game {
namespace {

using engine::AudioClipPtr;

// Short effects stand in for music (any clip can be played as music, looping): the music loops take long to
// synthesise.
constexpr const char* TRACK_A = "Sounds/coin";
constexpr const char* TRACK_B = "Sounds/win";

constexpr const char* DEFAULTS =
    R"({"MusicEnabled":true,"SoundEnabled":true,"VibrateEnabled":true,"MusicVolume":1.0,"SoundVolume":1.0})";

/// The authored sound manager on the null audio backend, one frame in (so frames have a delta time).
class SoundManagerTest : public gametest::BootTest {
protected:
    // Members are initialised in declaration order, so backend must stay declared before audio:
    // the raw pointer is set first and then handed to the owning unique_ptr. The tests keep using
    // the raw pointer, which is valid as long as audio lives.
    SoundManagerTest()
        : backend(new engine::NullAudioBackend),
          audio(engine, std::unique_ptr<engine::AudioBackend>(backend)) {}

    // Anything a test wants the manager to load must be stored before its settings are first read.
    // A manager from an earlier call has to be destroyed first, or the new one would be a
    // duplicate singleton.
    SoundManager& Make() {
        const engine::Template* tpl = engine.Assets().LoadTemplate("Managers/SoundManager");
        EXPECT_NE(tpl, nullptr);
        tpl->Instantiate();
        Tick();
        SoundManager* sound = SoundManager::Instance();
        EXPECT_NE(sound, nullptr);
        return *sound;
    }
    void Store(const std::string& text) { Settings().SetString(SoundManager::SETTING_SAVE, text); }
    // The fallback text tells a missing key apart from a stored empty string.
    std::string Stored() { return Settings().GetString(SoundManager::SETTING_SAVE, "<none>"); }
    engine::KeyValueSettings& Settings() { return engine.GetPlatform().Settings(); }
    static AudioClipPtr Clip(const char* name) { return engine::LoadClip(name); }
    // Rounds to the nearest frame count, because a quotient just below a whole number would lose a
    // frame if it were cut off.
    void Seconds(float s) { Tick(static_cast<int>(std::lround(s / gametest::STEP))); }
    // Plays are recorded under the clip's own name without its folder: "Sounds/coin" is counted as
    // "coin".
    size_t PlaysOf(const std::string& clip) const {
        size_t n = 0;
        for (const auto& p : backend->Plays()) n += p.clip == clip;
        return n;
    }

    engine::NullAudioBackend* backend;  // owned by the audio system
    engine::AudioSystem audio;
};

TEST_F(SoundManagerTest, TemplateAuthorsBothSourcesAndTheClick) {
    SoundManager& sound = Make();
    ASSERT_TRUE(sound.musicAudioSource);
    ASSERT_TRUE(sound.soundAudioSource);
    EXPECT_NE(sound.musicAudioSource.Get(), sound.soundAudioSource.Get());
    ASSERT_TRUE(sound.soundButton);
    EXPECT_EQ(sound.soundButton->Name(), "click");
    sound.SoundButton();
    EXPECT_EQ(PlaysOf("click"), 1u);
}

TEST_F(SoundManagerTest, FirstRunUsesDefaultsAndTheFirstPauseStoresThem) {
    SoundManager& sound = Make();
    EXPECT_FALSE(Settings().HasKey(SoundManager::SETTING_SAVE));
    EXPECT_EQ(sound.SettingS(), SettingSave{});
    EXPECT_TRUE(sound.MusicEnabled());
    EXPECT_TRUE(sound.SoundEnabled());
    EXPECT_TRUE(sound.VibrateEnabled());
    EXPECT_EQ(sound.MusicVolume(), 1.0f);
    EXPECT_EQ(sound.VolumeSound(), 1.0f);
    // The getters above have loaded the defaults into memory by now, yet the store must still lack
    // the key.
    EXPECT_FALSE(Settings().HasKey(SoundManager::SETTING_SAVE)) << "reading stores nothing";
    engine.SendApplicationPause(true);
    EXPECT_EQ(Stored(), DEFAULTS);
}

TEST_F(SoundManagerTest, ChangesAreWrittenOnPauseFocusLossAndQuitOnly) {
    enum class Event { Pause, Resume, FocusLost, FocusGained, Quit };
    struct Case {
        Event event;
        bool writes;
    } cases[] = {
        {Event::Pause, true},        {Event::Resume, false}, {Event::FocusLost, true},
        {Event::FocusGained, false}, {Event::Quit, true},
    };
    SoundManager& sound = Make();
    for (const auto& c : cases) {
        // The store is reset to the defaults while the switch is turned off in memory only.
        // Finding false in the stored text afterwards therefore means that this event wrote it.
        Store(DEFAULTS);
        sound.SetSoundEnabled(false);
        switch (c.event) {
            case Event::Pause:
                engine.SendApplicationPause(true);
                break;
            case Event::Resume:
                engine.SendApplicationPause(false);
                break;
            case Event::FocusLost:
                engine.SendApplicationFocus(false);
                break;
            case Event::FocusGained:
                engine.SendApplicationFocus(true);
                break;
            case Event::Quit:
                engine.SendApplicationQuit();
                break;
        }
        EXPECT_EQ(Stored().find(R"("SoundEnabled":false)") != std::string::npos, c.writes)
            << static_cast<int>(c.event);
        // Puts the switch back so that the next case again starts with a real change from true to
        // false.
        sound.SetSoundEnabled(true);
    }
}

TEST_F(SoundManagerTest, StoredRecordIsReadOnFirstAccessAndABadOneMeansDefaults) {
    struct Case {
        const char* stored;
        bool musicEnabled;
        float musicVolume;
    } cases[] = {
        {R"({"MusicEnabled":false,"SoundEnabled":true,"VibrateEnabled":true,"MusicVolume":0.25,"SoundVolume":1.0})",
         false, 0.25f},
        {R"({"MusicVolume":3.5})", true, 1.0f},  // read back clamped
        {"not json", true, 1.0f},
        {"", true, 1.0f},
    };
    for (const auto& c : cases) {
        Store(c.stored);
        // The record is read once per manager, so every row needs a fresh one, made after its text
        // was stored.
        SoundManager& sound = Make();
        EXPECT_EQ(sound.MusicEnabled(), c.musicEnabled) << c.stored;
        EXPECT_EQ(sound.MusicVolume(), c.musicVolume) << c.stored;
        // Without the destruction and the Tick that completes it, the next Make() would meet this
        // manager and keep it, together with its already loaded settings.
        engine::Object::Destroy(&sound.gameObject());
        Tick();
    }
}

TEST_F(SoundManagerTest, VolumesClampWhenWritten) {
    // Infinity is clamped to 1 here, before it can reach ToJson, which would print it as 0.0. NaN
    // fits no range and becomes 0.
    struct Case {
        float written;
        float stored;
        const char* text;
    } cases[] = {
        {1.7f, 1.0f, "1.0"},
        {-0.3f, 0.0f, "0.0"},
        {0.4f, 0.4f, "0.4"},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f, "0.0"},
        {std::numeric_limits<float>::infinity(), 1.0f, "1.0"},
    };
    SoundManager& sound = Make();
    for (const auto& c : cases) {
        sound.SetMusicVolume(c.written);
        sound.SetVolumeSound(c.written);
        EXPECT_EQ(sound.MusicVolume(), c.stored) << c.written;
        EXPECT_EQ(sound.VolumeSound(), c.stored) << c.written;
        // The sources follow the setting at once, with no frame in between.
        EXPECT_EQ(sound.musicAudioSource->Volume(), c.stored);
        EXPECT_EQ(sound.soundAudioSource->Volume(), c.stored);
        sound.Save();
        // The comma here and the closing brace below mark the number's end, so that "1.0" cannot
        // match the start of a longer number. They also pin that SoundVolume comes last.
        EXPECT_NE(Stored().find(std::string(R"("MusicVolume":)") + c.text + ","), std::string::npos)
            << Stored();
        EXPECT_NE(Stored().find(std::string(R"("SoundVolume":)") + c.text + "}"), std::string::npos)
            << Stored();
    }
}

TEST_F(SoundManagerTest, PlayMusicFadesOutThenStartsTheClipAndFadesIn) {
    SoundManager& sound = Make();
    // The two-second limit in the loop below keeps a fade that never finishes from hanging the
    // test; the checks after it then fail instead.
    const double called = engine.GetTime().gameTime;
    sound.PlayMusic(Clip(TRACK_A), 0.5f, true, 0.5f);
    while (PlaysOf("coin") == 0 && engine.GetTime().gameTime - called < 2) Tick();
    // A fade can end only on a frame, hence the tolerance of one step, with one percent more for
    // rounding.
    EXPECT_NEAR(engine.GetTime().gameTime - called, 0.5, gametest::STEP * 1.01) << "the fade-out comes first";
    ASSERT_EQ(PlaysOf("coin"), 1u);
    EXPECT_TRUE(backend->Plays().back().loop);
    EXPECT_LT(sound.musicAudioSource->Volume(), 0.02f);
    Tick(29);  // the fade-in's first step is in the frame that started the clip
    EXPECT_NEAR(sound.musicAudioSource->Volume(), 0.25f, 0.01f) << "halfway into the 1 s fade-in to 1 x 0.5";
    // About 0.5 s of the fade-in has passed, so 0.55 s more carries it beyond its one-second end
    // and the volume must rest at the target.
    Seconds(0.55f);
    EXPECT_FLOAT_EQ(sound.musicAudioSource->Volume(), 0.5f);
    EXPECT_EQ(PlayingMusicName(), "coin");
}

TEST_F(SoundManagerTest, MusicOffFadesFromOneOverASecondThenStopsAndOnRestartsTheClip) {
    SoundManager& sound = Make();
    sound.PlayMusic(Clip(TRACK_A), 0.5f, true, 0.5f);
    // Covers the 0.5 s fade-out and the 1 s fade-in, so the music plays steadily at 0.5 from here
    // on.
    Seconds(2);
    ASSERT_TRUE(sound.musicAudioSource->IsPlaying());

    sound.SetMusicEnabled(false);
    Seconds(0.5f);
    // Half of a one-second fade from 1 leaves 0.5. Starting at the playing volume of 0.5 it would
    // leave 0.25, far outside the tolerance.
    EXPECT_NEAR(sound.musicAudioSource->Volume(), 0.5f, 0.03f) << "from 1, not from the playing 0.5";
    EXPECT_TRUE(sound.musicAudioSource->IsPlaying());
    Seconds(0.55f);
    EXPECT_FALSE(sound.musicAudioSource->IsPlaying());
    EXPECT_EQ(sound.musicAudioSource->Volume(), 0.0f);
    // The source must also give its voice back to the backend, not merely play on at volume zero.
    EXPECT_TRUE(backend->Voices().empty());
    EXPECT_EQ(PlayingMusicName(), std::nullopt);

    sound.SetMusicEnabled(true);
    // Stops just short of the 0.5 s fade-out; the 0.1 s after it crosses that point, which
    // brackets the moment of the restart.
    Seconds(0.45f);
    EXPECT_EQ(PlaysOf("coin"), 1u) << "the silent source fades out for 0.5 s first";
    Seconds(0.1f);
    EXPECT_EQ(PlaysOf("coin"), 2u);
    // Long enough for the whole one-second fade-in.
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(sound.musicAudioSource->Volume(), 0.5f) << "MusicVolume x 0.5";
    EXPECT_TRUE(sound.musicAudioSource->IsPlaying());
}

TEST_F(SoundManagerTest, SettingMusicToItsCurrentValueDoesNothing) {
    SoundManager& sound = Make();
    sound.PlayMusic(Clip(TRACK_A), 0.5f, true, 0.5f);
    Seconds(2);
    // If this were handled as a change, the clip would fade out and start again, and the count
    // below would be 2.
    sound.SetMusicEnabled(true);
    Seconds(2);
    EXPECT_EQ(PlaysOf("coin"), 1u);
    EXPECT_FLOAT_EQ(sound.musicAudioSource->Volume(), 0.5f);
}

TEST_F(SoundManagerTest, PlayMusicWhileMusicIsOffOnlyExchangesTheClip) {
    SoundManager& sound = Make();
    sound.SetMusicEnabled(false);
    // Lets the one-second fade of switching music off run out, so that PlayMusic meets a silent,
    // stopped source.
    Seconds(1.1f);
    sound.PlayMusic(Clip(TRACK_B), 0.25f, true, 0.5f);
    Seconds(2);
    EXPECT_TRUE(backend->Plays().empty());
    // The new clip sits in the source although the backend was never asked to play it.
    ASSERT_TRUE(sound.musicAudioSource->Clip());
    EXPECT_EQ(sound.musicAudioSource->Clip()->Name(), "win");
    EXPECT_FALSE(sound.musicAudioSource->IsPlaying());
}

TEST_F(SoundManagerTest, ASecondPlayMusicDuringTheFadeReplacesIt) {
    SoundManager& sound = Make();
    sound.PlayMusic(Clip(TRACK_A), 0.5f, true, 0.5f);
    // Still inside the 0.5 s fade-out, so the first clip has not started and its start is what
    // gets replaced.
    Seconds(0.2f);
    sound.PlayMusic(Clip(TRACK_B), 0.5f, true, 0.5f);
    Seconds(3);
    EXPECT_EQ(PlaysOf("coin"), 0u) << "the first fade's completion never runs";
    EXPECT_EQ(PlaysOf("win"), 1u);
    EXPECT_EQ(PlayingMusicName(), "win");
}

TEST_F(SoundManagerTest, AReplacedStopNeverCallsItsCompletion) {
    SoundManager& sound = Make();
    sound.PlayMusic(Clip(TRACK_A), 0.5f, true, 0.5f);
    Seconds(2);
    int stopped = 0;
    sound.StopMusic(1, [&] { ++stopped; });
    // 0.3 s into a one-second fade the completion is still pending when PlayMusic takes over.
    Seconds(0.3f);
    sound.PlayMusic(Clip(TRACK_B), 0.5f, true, 0.5f);
    Seconds(3);
    EXPECT_EQ(stopped, 0);
    EXPECT_EQ(PlayingMusicName(), "win");

    // The counter is checked without a Tick in between, so the completion has to run inside the
    // call itself.
    sound.StopMusic(0, [&] { ++stopped; });
    EXPECT_EQ(stopped, 1) << "without a fade: at once";
    EXPECT_FALSE(sound.musicAudioSource->IsPlaying());
}

TEST_F(SoundManagerTest, EffectsFollowTheSwitchAndWalkIsFlaggedEitherWay) {
    SoundManager& sound = Make();
    const AudioClipPtr walk = Clip("Sounds/Walk");
    ASSERT_TRUE(walk);
    sound.SetSoundEnabled(false);
    sound.PlaySound(walk);
    EXPECT_TRUE(backend->Plays().empty());
    // The clip named Walk is logged as an error even when the switch keeps it from sounding.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Check Sound Walk"), 1u);

    sound.SetSoundEnabled(true);
    sound.SetVolumeSound(0.5f);
    sound.PlaySound(walk, 0.5f);
    sound.PlaySound(Clip("Sounds/punch"), 1);
    ASSERT_EQ(backend->Plays().size(), 2u) << "effects overlap";
    // The effect's volume is the setting times the call's factor: 0.5 x 0.5 = 0.25 here, and 0.5 x
    // 1 = 0.5 for the second effect.
    EXPECT_FLOAT_EQ(backend->Plays()[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(backend->Plays()[1].volume, 0.5f);
    EXPECT_EQ(log.Count("Check Sound Walk"), 2u);
    // A null clip is ignored and adds no play.
    sound.PlaySound(nullptr);
    EXPECT_EQ(backend->Plays().size(), 2u);
}

TEST_F(SoundManagerTest, VibrationFollowsItsSwitch) {
    SoundManager& sound = Make();
    sound.Vibrate();
    sound.SetVibrateEnabled(false);
    sound.Vibrate();
    // Of the two calls, the one made while the switch was off is not counted.
    EXPECT_EQ(sound.VibrationCount(), 1u);
}

TEST_F(SoundManagerTest, MissingSourcesPlayNothingButStopStillCompletes) {
    SoundManager& sound = Make();
    // Both sources sit on objects other than the manager's own, so the manager survives and is
    // left with empty references after the Tick.
    engine::Object::Destroy(&sound.musicAudioSource->gameObject());
    engine::Object::Destroy(&sound.soundAudioSource->gameObject());
    Tick();
    sound.PlayMusic(Clip(TRACK_A), 0.5f, true, 0.5f);
    sound.PlaySound(Clip("Sounds/punch"));
    int stopped = 0;
    // A caller that waits for the completion must not get stuck because there is nothing to fade.
    // The two seconds that follow leave room for the requested fade time.
    sound.StopMusic(1, [&] { ++stopped; });
    Seconds(2);
    EXPECT_TRUE(backend->Plays().empty());
    EXPECT_EQ(stopped, 1);
}

}  // namespace
}  // namespace game
