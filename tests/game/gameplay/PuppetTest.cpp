/*
 * Checks how puppets turn game state into skeleton animation: the names they build, the callbacks
 * at the end of an animation or fade, and the skins they show. The name tests call static
 * functions and need no scene; the others make their puppet inside the fixture, act on it and,
 * where time matters, step the clock. Results are read from callback counters, the skeleton's
 * alpha and attachments, and the log. Waits for animations are multiples of the duration the
 * puppet reports, so they follow the assets.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/render/ParticleBurst.hpp"
#include "engine/skeleton/Skeleton.hpp"
#include "game/gameplay/PuppetBase.hpp"
#include "tests/game/gameplay/PuppetFixture.hpp"

namespace game {
namespace {

using puppettest::PuppetTest;

// The enemy name is used twice, as folder and as prefix. The last row pins that empty parts are
// joined like others: the separators and the outcome stay, which leaves "/_lose_".
TEST(PuppetNames, AFightNameIsFamilySlashFamilyOutcomeAndWeapon) {
    struct Case {
        const char* enemy;
        bool win;
        const char* weapon;
        const char* expected;
    };
    const Case cases[] = {
        {"enemy", true, "weapon00", "enemy/enemy_win_weapon00"},
        {"enemy01", true, "weapon00", "enemy01/enemy01_win_weapon00"},
        {"enemy3", false, "weapon04", "enemy3/enemy3_lose_weapon04"},
        {"", false, "", "/_lose_"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PuppetBase::GetAnimByEnemyAndWeapon(c.enemy, c.win, c.weapon), c.expected);
}

TEST(PuppetNames, EnemyVariantSkinsAreNamedAfterTheirTemplate) {
    EXPECT_EQ(EnemyPuppet::SkinWeaponFor(CharID::ENEMY1_3), "weapon/enemy1_3");
    EXPECT_EQ(EnemyPuppet::SkinWeaponFor(CharID::ENEMY4_0), "weapon/enemy4_0");
}

TEST_F(PuppetTest, TheIdleOfAnArmedHeroComesFromItsWeaponsListOnly) {
    HeroMain& hero = MakeHero();
    HeroPuppet& puppet = *hero.Hr_Puppet();
    // The hero's own list differs from the bare-handed template's, so a wrong source shows.
    puppet.idleAnimNames = {"idle_look"};
    struct Case {
        CharID weapon;
        std::set<std::string> expected;
    };
    // The NONE row must come first: it takes no weapon, so it sees the hero as created. Later rows
    // swap weapons on the same hero, which also shows that no idle name of the previous weapon is
    // left over.
    const Case cases[] = {
        {CharID::NONE, {"idle_look"}},
        {CharID::WEAPON00_0, {"idle_look"}},
        {CharID::WEAPON02_0, {"idle_weapon02"}},
        {CharID::WEAPON01_2, {"idle_weapon01", "idle_weapon01_b"}},
        {CharID::WEAPON04_3, {"idle_weapon04", "idle_weapon04_b"}},
    };
    for (const Case& c : cases) {
        if (c.weapon != CharID::NONE) hero.GetWeapon(c.weapon, 0);
        ASSERT_EQ(hero.WeaponID(), c.weapon);
        std::set<std::string> seen;
        // One draw shows one name, so the draws are gathered in a set and compared as a whole: a
        // missing name and a foreign one both fail. If two names are equally likely, 64 draws miss
        // one of them with a chance of 2 in 2^64.
        for (int i = 0; i < 64; ++i) seen.insert(puppet.AnimIdle());
        EXPECT_EQ(seen, c.expected) << ToString(c.weapon);
    }
}

TEST_F(PuppetTest, ALoopingAnimationCallsBackAtTheEndOfEveryLoopAndAOnceOnlyOnce) {
    EnemyNormal& enemy = MakeEnemy(CharID::ENEMY0_1);
    EnemyPuppet& puppet = *enemy.E_Puppet();
    int loops = 0;
    const float d = puppet.SetAnim(0, "idle", true, [&] { ++loops; });
    // A duration near zero would make the waits below meaningless, so the test stops here.
    ASSERT_GT(d, 0.1f);
    // Loops end at d, 2d and 3d, so 3.5d expects three calls. The half loop to spare keeps frame
    // rounding from moving an end across the check.
    TickSeconds(d * 3.5f);
    EXPECT_EQ(loops, 3);

    int once = 0;
    puppet.SetAnim(0, "idle", false, [&] { ++once; });
    TickSeconds(d * 3.5f);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(loops, 3) << "the replaced entry calls nothing more";
}

// No tick happens here: both calls must run the callback before they return, with a duration of 0.
// Callers that chain on the callback would otherwise wait forever on a puppet that has no
// skeleton.
TEST_F(PuppetTest, WithoutASkeletonTheCallbackRunsAtOnce) {
    auto& puppet = engine::GameObject::Create("bare").AddComponent<PuppetBase>();
    int calls = 0;
    EXPECT_EQ(puppet.SetAnim(0, "idle", false, [&] { ++calls; }), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(puppet.DOAnimIdle(0, true, [&] { ++calls; }), 0);
    EXPECT_EQ(calls, 2);
}

TEST_F(PuppetTest, AnUnknownAnimationStillEndsSoChainsGoOn) {
    EnemyNormal& enemy = MakeEnemy(CharID::ENEMY2_0);
    int calls = 0;
    enemy.E_Puppet()->SetAnim(0, "no_such_move", false, [&] { ++calls; });
    Tick(2);
    EXPECT_EQ(calls, 1);
}

// A fade's callback means that it reached its end. Both ways of cutting one short, a new fade and
// disabling the puppet, must therefore drop the callback, and after disabling the alpha stays
// where it was.
TEST_F(PuppetTest, AFadeReplacesTheRunningOneWithoutItsCallback) {
    EnemyNormal& enemy = MakeEnemy(CharID::ENEMY1_0);
    EnemyPuppet& puppet = *enemy.E_Puppet();
    engine::SkeletonAnimation& skeleton = *puppet.Anim();
    int out = 0, in = 0;
    puppet.Fade(false, 1.0f, [&] { ++out; });
    TickSeconds(0.5f);
    // Only a value well between the ends is asked for, so the test doesn't depend on the fade's
    // exact curve.
    EXPECT_TRUE(skeleton.Alpha() > 0.05f && skeleton.Alpha() < 0.95f) << skeleton.Alpha();
    puppet.Fade(true, 1.0f, [&] { ++in; });
    EXPECT_EQ(skeleton.Alpha(), 0) << "an appearing fade starts from 0";
    TickSeconds(1.1f);
    EXPECT_EQ(out, 0);
    EXPECT_EQ(in, 1);
    EXPECT_EQ(skeleton.Alpha(), 1);

    puppet.Fade(false, 1.0f, [&] { ++out; });
    TickSeconds(0.3f);
    puppet.SetEnabled(false);
    const float stopped = skeleton.Alpha();
    TickSeconds(1.0f);
    EXPECT_EQ(out, 0) << "disabling kills the fade without its callback";
    EXPECT_EQ(skeleton.Alpha(), stopped);
}

TEST_F(PuppetTest, SetSkinCombinesNamedSkinsAndAddSkinAddsToTheSkinInUse) {
    HeroMain& hero = MakeHero();
    engine::Skeleton& s = hero.Hr_Puppet()->Anim()->GetSkeleton();
    // The slot lookup is dereferenced unchecked, so the name passed must be a slot of this
    // skeleton. A slot without an attachment counts as not shown.
    const auto shows = [&s](const char* slot) { return s.GetAttachment(*s.FindSlot(slot)) != nullptr; };
    hero.Hr_Puppet()->SetSkin({"skin/skin_00"});
    EXPECT_FALSE(shows("gear"));
    EXPECT_FALSE(shows("weaponB"));
    // The unknown third name is logged and skipped, and the two skins before it still apply.
    hero.Hr_Puppet()->SetSkin({"skin/skin_03", "weapon/weapon01_2", "no/such/skin"});
    EXPECT_EQ(s.GetSkin().Name(), "Skin");
    EXPECT_TRUE(shows("gear")) << "the pirate's eyepatch";
    EXPECT_TRUE(shows("weaponB")) << "the sword's blade";
    EXPECT_TRUE(log.Contains("no/such/skin"));

    EnemyNormal& goblin = MakeEnemy(CharID::ENEMY1_0);
    engine::Skeleton& g = goblin.E_Puppet()->Anim()->GetSkeleton();
    ASSERT_NE(g.GetAttachment(*g.FindSlot("weaponA")), nullptr)
        << "the dagger of the variant, added at start";
    // Attachments are compared by address, since the slot is filled before and after. A different
    // pointer proves the replacement, and the unknown skin added later must not bring the old one
    // back.
    const engine::Attachment* dagger = g.GetAttachment(*g.FindSlot("weaponA"));
    goblin.E_Puppet()->AddSkin("weapon/enemy1_1");
    EXPECT_NE(g.GetAttachment(*g.FindSlot("weaponA")), dagger) << "the club replaces the dagger";
    EXPECT_NE(g.GetAttachment(*g.FindSlot("torso")), nullptr) << "the body stays";
    goblin.E_Puppet()->AddSkin("no_such_skin");
    EXPECT_NE(g.GetAttachment(*g.FindSlot("weaponA")), dagger);
}

TEST_F(PuppetTest, TheHerosSecondSkeletonStartsHiddenAndTheTeleportFadesWithTheAnimation) {
    HeroMain& hero = MakeHero();
    HeroPuppet& puppet = *hero.Hr_Puppet();
    ASSERT_NE(puppet.puppetSp.Get(), nullptr);
    EXPECT_EQ(puppet.puppetSp->Anim()->Alpha(), 0);
    EXPECT_EQ(puppet.Anim()->Alpha(), 1);
    ASSERT_NE(puppet.boneHipX.Get(), nullptr);
    ASSERT_NE(puppet.boneLegL.Get(), nullptr);
    ASSERT_NE(puppet.blinkEffect.Get(), nullptr);

    int gone = 0, back = 0;
    puppet.DOAnimTeleBefor(0, false, [&] { ++gone; });
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "blink"), 1u);
    EXPECT_TRUE(puppet.blinkEffect->IsPlaying());
    // The entry belongs to the animation just started, so its duration is read only after that
    // call. It also times the wait for the return animation below, which has to finish within d
    // plus 0.05 seconds.
    const float d = puppet.trackEntry->Duration();
    TickSeconds(d / 2);
    EXPECT_TRUE(puppet.Anim()->Alpha() > 0.05f && puppet.Anim()->Alpha() < 0.95f) << puppet.Anim()->Alpha();
    EXPECT_EQ(gone, 0);
    TickSeconds(d / 2 + 0.05f);
    EXPECT_EQ(gone, 1);
    EXPECT_EQ(puppet.Anim()->Alpha(), 0);
    puppet.DOAnimTeleAfter(0, false, [&] { ++back; });
    TickSeconds(d + 0.05f);
    EXPECT_EQ(back, 1);
    EXPECT_EQ(puppet.Anim()->Alpha(), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "blink"), 2u);
}

TEST_F(PuppetTest, TheWornSkinIsThePlayersSkinWithTheHeldWeapon) {
    HeroMain& hero = MakeHero();
    // The skin is set before the weapon is taken because nothing else here tells the puppet to
    // dress again: taking the weapon has to lead to the combined look.
    Data().PlayerData()->SkinID = ItemID::Skin_05;
    hero.GetWeapon(CharID::WEAPON03_1, 0);
    const engine::Skeleton& s = hero.Hr_Puppet()->Anim()->GetSkeleton();
    EXPECT_EQ(s.GetSkin().Name(), "Coppy");
    const engine::Skin* samurai = s.FindSkin("skin/skin_05");
    const engine::Skin* hammer = s.FindSkin("weapon/weapon03_1");
    ASSERT_TRUE(samurai && hammer);
    // The sizes add up only if both skins went in whole and share no entry; an overlap would make
    // the combined skin smaller than the sum.
    EXPECT_EQ(s.GetSkin().Size(), samurai->Size() + hammer->Size());
}

}  // namespace
}  // namespace game
