/*
 * Covers which sounds answer a game event, from bare lookup tables through whole fight animations
 * to single components such as the bell. The table tests use clips built in memory, while the
 * fight tests tick real animations and let their events pick the sounds. What played is read back
 * by clip name from a record that grows until it is cleared, so a test with several cases clears
 * it before each one. The toggle test checks callbacks and visible objects instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/object/Resources.hpp"
#include "engine/skeleton/Animation.hpp"
#include "engine/ui/Button.hpp"
#include "game/gameplay/Bell.hpp"
#include "game/gameplay/Display2Obj.hpp"
#include "game/gameplay/EventSoundAttackManager.hpp"
#include "game/gameplay/HeroSound.hpp"
#include "game/gameplay/PuppetComponents.hpp"
#include "game/gameplay/SoundAnimSp.hpp"
#include "tests/game/gameplay/PuppetFixture.hpp"
#include "tests/support/GameFixture.hpp"

namespace game {
namespace {

using puppettest::PuppetTest;

// The samples are a constant filler; the tests tell clips apart by name alone.
engine::AudioClipPtr FakeClip(const std::string& name) {
    return std::make_shared<engine::AudioClip>(name, engine::AudioChannels::Mono,
                                               std::vector<std::int16_t>(441, 100));
}

engine::SkeletonEvent Event(std::string name) {
    engine::SkeletonEvent e;
    e.name = std::move(name);
    return e;
}

using SoundTables = gametest::GameTest;

TEST_F(SoundTables, TheFirstEntryOfExactlyTheEventsNameAnswers) {
    SoundAnimSp& table = engine::GameObject::Create("table").AddComponent<SoundAnimSp>();
    const auto a = FakeClip("a"), b = FakeClip("b");
    table.lstEventInfoSoud = {{"hit", {GameSound(a, 0.5f)}}, {"hit", {GameSound(b)}}, {"silent", {}}};
    struct Case {
        const char* event;
        const char* clip;  // null: no sound
    };
    // The second "hit" entry is there to be passed over: its clip b at the default volume would
    // fail both the name and the 0.5 check. Another case or a trailing space is no match, and an
    // entry with no sounds answers null just like a missing one.
    const Case cases[] = {
        {"hit", "a"}, {"Hit", nullptr}, {"hit ", nullptr}, {"silent", nullptr}, {"", nullptr}};
    for (const Case& c : cases) {
        const GameSound* sound = table.GetSound(Event(c.event));
        if (!c.clip) {
            EXPECT_EQ(sound, nullptr) << c.event;
            continue;
        }
        ASSERT_NE(sound, nullptr) << c.event;
        EXPECT_EQ(sound->AudioClip()->Name(), c.clip);
        EXPECT_EQ(sound->Volume(), 0.5f);
    }
}

TEST_F(SoundTables, AnEntryPicksAmongItsSoundsAtRandom) {
    EventInfoSound entry{"hit",
                         {GameSound(FakeClip("a")), GameSound(FakeClip("b")), GameSound(FakeClip("c"))}};
    // With even picks, a given clip stays unseen in 200 draws with chance (2/3)^200, far below
    // 1e-30, so a missing name means a clip that can't be picked.
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) seen.insert(entry.GetSound()->AudioClip()->Name());
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
    EXPECT_EQ(EventInfoSound{}.GetSound(), nullptr);
    EXPECT_EQ(GameSound().Volume(), 1);
}

TEST_F(PuppetTest, FightEventsMakeTheSoundsOfTheirWeapon) {
    HeroMain& hero = MakeHero();
    struct Case {
        const char* weapon;
        bool win;
        std::vector<std::string> sounds;  // in the order they play
    };
    // The events sit in the animations, so the order is part of the check: weapon04 clicks ahead
    // of its first shot, and the lost fight of weapon01 has no defense between its two strikes.
    const Case cases[] = {
        {"weapon00", true, {"punch", "defense", "kick"}},
        {"weapon01", true, {"sword", "defense", "sword"}},
        {"weapon02", true, {"spear", "defense", "spear"}},
        {"weapon03", true, {"hammer", "defense", "hammer"}},
        {"weapon04", true, {"click", "gun", "defense", "gun"}},
        {"weapon01", false, {"sword", "sword"}},
    };
    for (const Case& c : cases) {
        backend->ClearPlays();
        bool done = false;
        const std::string name = PuppetBase::GetAnimByEnemyAndWeapon("enemy1", c.win, c.weapon);
        const float d = hero.Hr_Puppet()->SetAnimCachePosition(
            0, name, false, [&] { done = true; }, {}, 1, 0, true, false, !c.win);
        // A tenth of a second, six frames, is added so the end callback has come before it is
        // checked; an unfinished animation would give a shortened list of sounds.
        TickSeconds(d + 0.1f);
        ASSERT_TRUE(done) << name;
        EXPECT_EQ(Played(), c.sounds) << name;
    }
}

TEST_F(PuppetTest, AnEnemyStrikesWithAScratchAndFinishesWithAThrob) {
    EnemyNormal& enemy = MakeEnemy(CharID::ENEMY2_1);
    std::vector<std::string> events;
    bool done = false;
    const float d = enemy.E_Puppet()->SetAnim(
        0, "enemy2/enemy2_lose_weapon03", false, [&] { done = true; },
        [&](const engine::SkeletonEvent& e) { events.push_back(e.name); });
    TickSeconds(d + 0.1f);
    ASSERT_TRUE(done);
    EXPECT_EQ(events, (std::vector<std::string>{"scratch", "throb"})) << "the caller hears every event too";
    EXPECT_EQ(Played(), (std::vector<std::string>{"scratch", "throb"}));
}

TEST_F(PuppetTest, AnEventMissingFromTheTableOrWithoutSoundsIsSilent) {
    EnemyNormal& enemy = MakeEnemy(CharID::ENEMY0_0);
    // Replacing the table covers both misses: "scratch" is found but has nothing to play, and any
    // other event finds no entry.
    enemy.E_Puppet()->soundAnimSp->lstEventInfoSoud = {{"scratch", {}}};
    const float d = enemy.E_Puppet()->SetAnim(0, "enemy0/enemy0_lose_weapon00", false);
    TickSeconds(d + 0.1f);
    EXPECT_TRUE(Played().empty());
}

TEST_F(PuppetTest, TheAttackTablePlaysFromTheListOfTheFirstEqualName) {
    // Order matters: component types are registered before the template is loaded, and the
    // instance is asked for only after instantiation and a frame.
    RegisterPuppetComponents(engine.Assets());
    const engine::Template* tpl = engine.Assets().LoadTemplate("Managers/EventSoundAttackManager");
    ASSERT_NE(tpl, nullptr);
    tpl->Instantiate();
    Tick();
    EventSoundAttackManager* manager = EventSoundAttackManager::Instance();
    ASSERT_NE(manager, nullptr);
    struct Case {
        const char* event;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {"gun_Trigger", {"click"}}, {"defense", {"defense"}}, {"throwWeapon", {"throwWeapon"}},
        {"kick_Finish", {"kick"}},  {"Defense", {}},          {"walk", {}}};
    for (const Case& c : cases) {
        backend->ClearPlays();
        manager->MakeSoundByEvent(Event(c.event));
        EXPECT_EQ(Played(), c.sounds) << c.event;
    }
    // Two equal names: the first in the listed order wins; an empty list plays nothing.
    manager->kick_Normal = manager->punch_Normal;
    // Both fields now hold the same event name. Silence shows that the search stopped at the punch
    // entry; going on to the kick entry would reach a list that was not emptied.
    manager->lstSoundPunch_Normal.clear();
    backend->ClearPlays();
    manager->MakeSoundByEvent(Event("punch_Normal"));
    EXPECT_TRUE(Played().empty());
}

TEST_F(PuppetTest, TheHeroSoundsOnlyForAPowerGain) {
    auto& sound = engine::GameObject::Create("hero").AddComponent<HeroSound>();
    // All three clips are set, so the silence of win and lose comes from the methods and not from
    // a missing clip.
    sound.tingTing = FakeClip("ting");
    sound.hr_Win = FakeClip("win");
    sound.hr_Lose = FakeClip("lose");
    sound.PlaySoundWin();
    sound.PlaySoundLose();
    sound.PlaySoundGetItem();
    sound.PlaySoundAddPower();
    EXPECT_EQ(Played(), (std::vector<std::string>{"ting"}));
}

TEST_F(PuppetTest, ATwoStateToggleShownOnAndClickedReportsOff) {
    Display2Obj* toggle = nullptr;
    engine::Button* button = nullptr;
    {
        // Holds back waking until the children exist; the test never sets objOn or objOff, yet
        // expects them filled after Show.
        engine::ConstructionScope scope;
        auto& root = engine::GameObject::Create("Sound");
        engine::GameObject::Create("objOn", &root.transform());
        engine::GameObject::Create("objOff", &root.transform());
        button =
            &engine::GameObject::Create("btn_OnSelect", &root.transform()).AddComponent<engine::Button>();
        toggle = &root.AddComponent<Display2Obj>();
    }
    std::vector<bool> reported;
    toggle->Init([&](bool on) { reported.push_back(on); });
    toggle->Show(true);
    ASSERT_TRUE(toggle->objOn && toggle->objOff);
    EXPECT_TRUE(toggle->objOn->ActiveSelf());
    EXPECT_FALSE(toggle->objOff->ActiveSelf());
    // Show(true) itself reports nothing: the first value recorded is the false of this click.
    ASSERT_TRUE(button->Click());
    EXPECT_EQ(reported, std::vector<bool>{false});
    EXPECT_FALSE(toggle->IsOn);
    EXPECT_FALSE(toggle->objOn->ActiveSelf());
    EXPECT_TRUE(toggle->objOff->ActiveSelf());
    toggle->OnClick();
    EXPECT_EQ(reported, (std::vector<bool>{false, true}));
}

TEST_F(PuppetTest, ABellSwingsBackAndForthAndRingsAtTheEndOfEverySwing) {
    auto& bell = engine::GameObject::Create("bell").AddComponent<Bell>();
    bell.startAngle = -30;
    bell.finishAngle = 30;
    bell.reng = FakeClip("ring");
    Tick();
    EXPECT_NEAR(bell.transform().LocalEulerAngles().z, -30, 0.5f);
    // A swing takes four seconds here, so this is halfway, with no ring yet. The wide window of 25
    // degrees either way leaves the easing open.
    TickSeconds(2);
    const float mid = bell.transform().LocalEulerAngles().z;
    EXPECT_TRUE(mid > -25 && mid < 25) << mid;
    EXPECT_TRUE(Played().empty());
    TickSeconds(2);
    EXPECT_NEAR(bell.transform().LocalEulerAngles().z, 30, 1.5f);
    EXPECT_EQ(Played().size(), 1u);
    // After eight seconds a bell that jumped back to its start for each swing would stand near 30
    // again; -30 proves the reversal.
    TickSeconds(4);
    EXPECT_NEAR(bell.transform().LocalEulerAngles().z, -30, 1.5f) << "each swing reverses the last";
    EXPECT_EQ(Played(), (std::vector<std::string>{"ring", "ring"}));
}

}  // namespace
}  // namespace game
