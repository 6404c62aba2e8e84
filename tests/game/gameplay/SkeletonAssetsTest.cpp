/*
 * Checks the shipped skeleton files against the names the game builds at run time, so that a
 * missing animation, skin, bone or sound event fails here instead of in play. The expected names
 * come mostly from the loaded character and item templates and from the defaults of HeroPuppet.
 * Families gathers the enemy and weapon families, and GetAnimByEnemyAndWeapon turns each pairing
 * and outcome into an animation name that both the hero's and the enemy's skeleton must contain.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/skeleton/Animation.hpp"
#include "engine/skeleton/SkeletonData.hpp"
#include "game/gameplay/PuppetBase.hpp"
#include "game/gameplay/SoundAnimSp.hpp"
#include "tests/game/gameplay/PuppetFixture.hpp"

namespace game {
namespace {

using puppettest::PuppetTest;

/// Everything a family's fight names are built from: the enemies' `typeAni` and the weapons' `animW`, plus
/// the bare-handed family.
struct FightFamilies {
    std::set<std::string> enemies;
    // Seeded so that bare-handed fights are covered even if no weapon template names this family.
    std::set<std::string> weapons{"weapon00"};
};

class SkeletonAssetsTest : public PuppetTest {
protected:
    // A failed load is recorded with its name but doesn't end the test, since a function that
    // returns a value can't use ASSERT. The caller gets null and has to decide whether to stop.
    engine::SkeletonDataPtr Skeleton(const std::string& name) {
        engine::SkeletonDataPtr data = skeletons->Get("Skeletons/" + name);
        EXPECT_NE(data, nullptr) << name;
        return data;
    }
    // Templates of other kinds fail both casts and are passed over. Being sets, the results hold a
    // family once however many variants share it, which keeps the pairings below free of repeats.
    FightFamilies Families() {
        FightFamilies f;
        for (const auto& ch : Data().LstCharbase()) {
            if (const auto* e = dynamic_cast<const EnemyNormalTemplate*>(ch.get()))
                f.enemies.insert(e->typeAni);
            if (const auto* w = dynamic_cast<const WeaponBaseTemplate*>(ch.get())) f.weapons.insert(w->animW);
        }
        return f;
    }
    // Event names listed more than once in a table collapse into one, which is enough for the
    // membership checks that use the result.
    static std::set<std::string> TableNames(const std::vector<EventInfoSound>& table) {
        std::set<std::string> names;
        for (const auto& e : table) names.insert(e.nameEvent);
        return names;
    }
};

TEST_F(SkeletonAssetsTest, EveryShippedSkeletonLoadsWithoutAComplaint) {
    size_t count = 0;
    // The path starts at the source directory set at build time, so the working directory doesn't
    // matter.
    for (const auto& file : std::filesystem::directory_iterator(ZAVROK_SOURCE_DIR "/assets/Skeletons")) {
        if (file.path().extension() != ".json") continue;
        const std::string name = file.path().stem().string();
        EXPECT_NE(skeletons->Get("Skeletons/" + name), nullptr) << name;
        ++count;
    }
    // Without a lower bound, an empty folder would pass: the loop would have nothing to check.
    EXPECT_GE(count, 10u);
    // Looked at after the loop because a file can load and still log an error about part of its
    // content.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[Skeleton]"));
}

TEST_F(SkeletonAssetsTest, TheHeroHasEveryAnimationAndSkinTheGameAsksFor) {
    auto hero = Skeleton("hero");
    ASSERT_TRUE(hero);
    // Made outside any scene just to read its default names. A changed default is then checked
    // against the assets without touching this test.
    const HeroPuppet defaults;
    std::vector<std::string> names = {defaults.animRun,
                                      defaults.animSelect_Drop,
                                      defaults.animSelect,
                                      defaults.animSelect_End,
                                      defaults.animGetItemWeapon,
                                      defaults.teleBefor,
                                      defaults.teleAfter,
                                      defaults.animPower,
                                      defaults.animNOR_NOR_TOP,
                                      defaults.animNOR_NOR_BOT,
                                      defaults.animNOR_NOR_RIGHT,
                                      defaults.animNOR_NOR_LEFT,
                                      "dance",
                                      "drop_start_1",
                                      "drop_start_2",
                                      "drop",
                                      "drop_end"};
    for (const auto* list : {&defaults.idleAnimNames, &defaults.lstAnimWin, &defaults.lstAnimLoser})
        names.insert(names.end(), list->begin(), list->end());
    std::vector<std::string> skins;
    for (const auto& ch : Data().LstCharbase())
        if (const auto* w = dynamic_cast<const WeaponBaseTemplate*>(ch.get())) {
            // Idle names and the skin come from the same weapon template, so a new weapon is
            // covered as soon as it has one.
            names.insert(names.end(), w->lstNameIdle.begin(), w->lstNameIdle.end());
            skins.push_back(w->skinWeapon);
        }
    for (const auto& item : Data().LstItem())
        if (const auto* s = dynamic_cast<const SkinItemData*>(item.get())) skins.push_back(s->nameSkin);
    const FightFamilies f = Families();
    for (const std::string& e : f.enemies)
        for (const std::string& w : f.weapons)
            for (bool win : {true, false}) names.push_back(PuppetBase::GetAnimByEnemyAndWeapon(e, win, w));
    // The 17 are the names spelled out in the list above. This is only a lower bound: the idle,
    // win and lose lists add more, and repeated names count again.
    EXPECT_GE(names.size(), 50u + 17u);
    for (const std::string& name : names) EXPECT_NE(hero->FindAnimation(name), nullptr) << name;
    // This count is exact. A template that no longer loads would otherwise just shorten the list
    // and pass unnoticed; adding a weapon or a skin item means updating the sum.
    EXPECT_EQ(skins.size(), 20u + 8u);
    for (const std::string& skin : skins) EXPECT_NE(hero->FindSkin(skin), nullptr) << skin;
    // Bones are found by index and 0 is a valid one, so the check is for not negative.
    EXPECT_GE(hero->FindBone("hip"), 0);
    EXPECT_GE(hero->FindBone("legL"), 0);
}

TEST_F(SkeletonAssetsTest, EveryEnemyHasItsIdleItsFightsAgainstEveryWeaponAndItsVariantSkin) {
    const FightFamilies f = Families();
    int enemies = 0;
    for (const auto& ch : Data().LstCharbase()) {
        const auto* e = dynamic_cast<const EnemyNormalTemplate*>(ch.get());
        if (!e) continue;
        ++enemies;
        // Adds the character's id to failures inside this pass, which messages that print only the
        // animation name would lack.
        SCOPED_TRACE(ToString(e->charID));
        auto data = Skeleton(e->skeleton);
        ASSERT_TRUE(data);
        EXPECT_NE(data->FindAnimation("idle"), nullptr);
        EXPECT_NE(data->FindSkin(EnemyPuppet::SkinWeaponFor(e->charID)), nullptr);
        for (const std::string& w : f.weapons)
            for (bool win : {true, false}) {
                const std::string name = PuppetBase::GetAnimByEnemyAndWeapon(e->typeAni, win, w);
                const engine::Animation* mine = data->FindAnimation(name);
                // Has to stop the test, because the next check dereferences the animation.
                ASSERT_NE(mine, nullptr) << name;
                // One animation authored for the pair: both sides last as long.
                EXPECT_FLOAT_EQ(mine->Duration(), Skeleton("hero")->FindAnimation(name)->Duration()) << name;
            }
    }
    // Confirms that the cast found the enemies at all; with none, the loop would pass without a
    // check.
    EXPECT_EQ(enemies, 14);
}

TEST_F(SkeletonAssetsTest, FightEventsAreTheNamesTheSoundTablesKnow) {
    const std::set<std::string> heroNames = TableNames(SoundAnimSp::HeroTable());
    const std::set<std::string> enemyNames = TableNames(SoundAnimSp::EnemyTable());
    const FightFamilies f = Families();
    auto hero = Skeleton("hero");
    for (const std::string& e : f.enemies) {
        // The skeleton is loaded by the family name itself, not by the template's skeleton field
        // as in the test above, so a file of that name has to exist.
        auto enemy = Skeleton(e);
        for (const std::string& w : f.weapons)
            for (bool win : {true, false}) {
                const std::string name = PuppetBase::GetAnimByEnemyAndWeapon(e, win, w);
                const auto& heroEvents = hero->FindAnimation(name)->Events();
                // The hero's side needs at least two events. The enemy's side has no minimum: an
                // enemy animation without events passes, and only the names it does have are
                // checked.
                EXPECT_GE(heroEvents.size(), 2u) << name;
                for (const auto& ev : heroEvents)
                    EXPECT_TRUE(heroNames.count(ev.name)) << name << ": " << ev.name;
                for (const auto& ev : enemy->FindAnimation(name)->Events())
                    EXPECT_TRUE(enemyNames.count(ev.name)) << name << ": " << ev.name;
            }
    }
}

TEST_F(SkeletonAssetsTest, TheGirlAndTheRoomObjectsHaveTheirShapes) {
    auto girl = Skeleton("girl");
    ASSERT_TRUE(girl);
    EXPECT_NE(girl->FindAnimation("idle"), nullptr);
    EXPECT_NE(girl->FindAnimation("kick"), nullptr);
    auto weapons = Skeleton("weapons");
    auto harmful = Skeleton("harmful");
    ASSERT_TRUE(weapons && harmful);
    for (const auto& ch : Data().LstCharbase()) {
        if (const auto* w = dynamic_cast<const WeaponBaseTemplate*>(ch.get());
            w && w->charID != CharID::WEAPON00_0) {
            EXPECT_NE(weapons->FindSkin(w->skinWeapon), nullptr) << w->skinWeapon;
        }
        if (const auto* h = dynamic_cast<const HarmfulBaseTemplate*>(ch.get())) {
            std::string skin = ToString(h->charID);
            // The skin is the id in lower case behind a folder: HARMFUL_TRAP1 becomes
            // harmful/harmful_trap1. The inner cast is needed because tolower is undefined for
            // negative char values.
            for (char& c : skin) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            EXPECT_NE(harmful->FindSkin("harmful/" + skin), nullptr) << skin;
        }
    }
}

}  // namespace
}  // namespace game
