/*
 * Drives the hero through what a room can hold (enemies, bosses, weapons, harmful objects or
 * nothing) and checks his power, status, weapon and bag. A test builds a castle, calls
 * HandleFloor, which deals with the first character of the hero's room, and ticks until he is idle
 * again if that takes time. The effects outside the hero are read from the recorders: the flow's
 * cleared rooms, losses and notices, and the quest and clear events. A room is reported cleared
 * only when a handling leaves it without characters.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/render/TextMesh.hpp"
#include "game/core/NoticeText.hpp"
#include "game/gameplay/BossNormal.hpp"
#include "game/gameplay/EnemyNormal.hpp"
#include "game/gameplay/HeroMove.hpp"
#include "game/gameplay/TextNumber.hpp"
#include "game/gameplay/WeaponBase.hpp"
#include "tests/game/gameplay/GameplayFixture.hpp"

namespace game {
namespace {

using gameplaytest::GameplayArtTest;
using gameplaytest::GameplayTest;
using Status = HeroMain::Status;

TEST_F(GameplayArtTest, AFightIsWonOnlyWithStrictlyMorePowerAndWinningAddsTheEnemysPower) {
    struct Case {
        int hero;
        int enemy;
        bool victory;
        int after;
    };
    // A tie loses, so 10 against 10 leaves the hero at 10 and even 0 against 0 is a defeat, while
    // 11 against 10 wins and gives 11 + 10 = 21. A sum beyond int stops at INT_MAX instead of
    // wrapping, and a lost fight leaves the hero's power as it was.
    const Case cases[] = {
        {10, 10, false, 10},         {11, 10, true, 21},     {0, 0, false, 0},
        {INT_MAX, 5, true, INT_MAX}, {5, INT_MAX, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hero) + " vs " + std::to_string(c.enemy));
        // The cases share one engine, so the castle of the case before is destroyed, and a frame
        // run, before the next one is built under the same flow object.
        if (level) {
            engine::Object::Destroy(&level->gameObject());
            Tick();
        }
        // Without the resets the counts of earlier cases would add up, and the checks for exactly
        // one kill, one cleared room or one loss would fail.
        flow->Reset();
        events.quests.clear();
        events.clearFloors = 0;
        Build(Template({{HERO_ROOM, {CharData(CharID::ENEMY0_1, c.enemy)}}}, c.hero));
        Room& room = RoomAt(HERO_ROOM);
        // Held through a Ref because a beaten enemy's object is destroyed during the test; the Ref
        // then reads as empty, which is what the victory branch waits for.
        engine::Ref<EnemyNormal> enemy(dynamic_cast<EnemyNormal*>(room.CharFace()));
        ASSERT_TRUE(enemy);

        Hero()->HandleFloor();
        if (c.victory) {
            EXPECT_EQ(Hero()->STTHero(), Status::ACTION);
            EXPECT_EQ(room.CharFace(), nullptr);  // out of the list as soon as the fight is decided
            ASSERT_TRUE(TickUntil([&] { return !enemy && Hero()->STTHero() == Status::IDLE; }));
            EXPECT_EQ(Hero()->Power(), c.after);
            EXPECT_EQ(events.Count(QuestID::KILL), 1);
            EXPECT_EQ(events.Count(QuestID::TRAVEL), 1);
            EXPECT_EQ(flow->cleared, std::vector<CellIndex>{HERO_ROOM});
            EXPECT_EQ(events.clearFloors, 1);
            EXPECT_EQ(flow->losses, 0);
        } else {
            // The defeat is settled inside HandleFloor, but the flow hears of the loss only later.
            // The extra half second after that shows that the hero stays dead and that the loss is
            // not reported twice.
            EXPECT_EQ(Hero()->STTHero(), Status::DIE);
            ASSERT_TRUE(TickUntil([&] { return flow->losses == 1; }));
            TickSeconds(0.5f);
            EXPECT_EQ(Hero()->STTHero(), Status::DIE);
            EXPECT_EQ(Hero()->Power(), c.after);
            EXPECT_EQ(room.CharFace(), enemy.Get());  // the winner stays first in the room
            EXPECT_FALSE(enemy->IsDead());
            EXPECT_EQ(events.Count(QuestID::TRAVEL), 0);
            EXPECT_EQ(events.Count(QuestID::KILL), 0);
            EXPECT_TRUE(flow->cleared.empty());
            EXPECT_EQ(flow->losses, 1);
        }
        // Both labels are back on (the loser's stays off only when the enemy died).
        EXPECT_EQ(Hero()->TxtPower()->TxtNumber()->color.a, 1.0f);
        if (enemy) {
            EXPECT_EQ(enemy->TxtPower()->TxtNumber()->color.a, 1.0f);
        }
    }
}

TEST_F(GameplayTest, HarmfulObjectsAddFloorAtZeroMultiplyAndDivideRoundingUp) {
    struct Case {
        int hero;
        CharID id;
        int power;
        int after;
        bool labelShown;
    };
    // Adding -15 to 10 gives -5, which is held at 0. A negative factor divides: 7 with -2 is 3.5,
    // rounded up to 4. INT_MAX - 1 times 3 stops at INT_MAX. The label is hidden when the power
    // ends at 0.
    const Case cases[] = {
        {10, CharID::HARMFUL_ADD, -15, 0, false},
        {10, CharID::HARMFUL_TRAP1, -4, 6, true},
        {10, CharID::HARMFUL_ADD, 5, 15, true},
        {7, CharID::HARMFUL_MUTIPLE, 3, 21, true},
        {7, CharID::HARMFUL_MUTIPLE, -2, 4, true},
        {0, CharID::HARMFUL_MUTIPLE, -2, 0, false},
        {INT_MAX, CharID::HARMFUL_ADD, 9, INT_MAX, true},
        {INT_MAX - 1, CharID::HARMFUL_MUTIPLE, 3, INT_MAX, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hero) + " with " + ToString(c.id) + " " + std::to_string(c.power));
        if (level) {
            engine::Object::Destroy(&level->gameObject());
            Tick();
        }
        flow->Reset();
        Build(Template({{HERO_ROOM, {CharData(c.id, c.power)}}}, c.hero));
        Room& room = RoomAt(HERO_ROOM);
        // The plain pointer may be read again after the handling, since a used harmful object
        // leaves the room's list but keeps its game object.
        CharBase* harmful = room.CharFace();
        Hero()->HandleFloor();  // no walk: the object acts where the hero stands
        EXPECT_EQ(Hero()->Power(), c.after);
        EXPECT_EQ(Hero()->STTHero(), Status::IDLE);
        EXPECT_EQ(room.AmountCharBase(), 0);
        EXPECT_FALSE(harmful->gameObject().ActiveSelf());  // hidden, not destroyed
        EXPECT_EQ(flow->cleared, std::vector<CellIndex>{HERO_ROOM});
        // The power is right as soon as HandleFloor returns; the label is only looked at after 0.6
        // s of frames.
        TickSeconds(0.6f);
        const engine::TextMesh* text = Hero()->TxtPower()->TxtNumber();
        EXPECT_EQ(text->text, TextNumber::FormatNumber(c.after));
        EXPECT_EQ(text->gameObject().ActiveSelf(), c.labelShown);
    }
}

// The room holds an enemy of 3 and a weapon of 4, so the hero's power shows how far the handling
// went: 10 on entry, 13 after the enemy, and 17 only once a second handling has taken the weapon.
TEST_F(GameplayArtTest, EnteringARoomResolvesOnlyItsFirstCharacter) {
    Build(Template({{{1, 2}, {CharData(CharID::ENEMY0_1, 3), CharData(CharID::WEAPON01_2, 4)}}}, 10));
    Room& from = RoomAt(HERO_ROOM);
    Room& to = RoomAt({1, 2});
    ASSERT_TRUE(to.IsUnLock());
    // What input does for a swipe to the right.
    Hero()->HeroChangeRoom(to);
    Hero()->SetStatus(Status::ACTION);
    // The fight starts from this callback, when the walk has ended; the test itself calls no
    // HandleFloor for the first character.
    Hero()->Hr_Move()->ChangeRoom(from, to, RoomDirection::NOR_NOR_RIGHT,
                                  [this] { Hero()->SetUpComBack(true, false); });
    ASSERT_TRUE(TickUntil([&] { return Hero()->Power() == 13 && Hero()->STTHero() == Status::IDLE; }));
    // More frames after the hero turns idle prove that he does not go on to the weapon by himself.
    TickSeconds(0.2f);
    EXPECT_EQ(Hero()->STTHero(), Status::IDLE);
    ASSERT_NE(to.CharFace(), nullptr);
    EXPECT_EQ(to.CharFace()->CharID(), CharID::WEAPON01_2);
    EXPECT_TRUE(to.CharFace()->gameObject().ActiveSelf());  // shown again after the fight
    EXPECT_EQ(Hero()->WeaponID(), CharID::NONE);
    EXPECT_TRUE(flow->cleared.empty());
    EXPECT_EQ(events.clearFloors, 0);
    EXPECT_EQ(events.Count(QuestID::TRAVEL), 1);

    // The next handling takes the weapon and empties the room.
    Hero()->HandleFloor();
    ASSERT_TRUE(TickUntilIdle());
    EXPECT_EQ(Hero()->Power(), 17);
    EXPECT_EQ(Hero()->WeaponID(), CharID::WEAPON01_2);
    EXPECT_EQ(Hero()->WeaponAnimFamily(), "weapon01");
    EXPECT_EQ(Hero()->LstItemBag(), (std::vector<ItemStack>{{ItemID::Weapon_1_0, 1}}));
    EXPECT_EQ(to.AmountCharBase(), 0);
    EXPECT_EQ(flow->cleared, (std::vector<CellIndex>{{1, 2}}));
    EXPECT_EQ(events.Count(QuestID::GETITEM), 1);
    EXPECT_EQ(events.Count(QuestID::TRAVEL), 2);
}

TEST_F(GameplayTest, AWeaponWhoseAdIsNotWatchedGivesNothingButCountsTheTry) {
    // WEAPON01_4 asks for a rewarded ad; without an ad manager none can be shown.
    Build(Template({{HERO_ROOM, {CharData(CharID::WEAPON01_4, 6)}}}, 10));
    // The weapon is watched through a Ref to show that it outlives the failed try: it is still the
    // room's first character, so the room is not cleared, and the hero keeps 10 rather than 16.
    Room& room = RoomAt(HERO_ROOM);
    engine::Ref<CharBase> weapon(room.CharFace());
    ASSERT_TRUE(dynamic_cast<WeaponBase*>(weapon.Get())->Ads);
    Hero()->HandleFloor();
    EXPECT_EQ(events.Count(QuestID::GETITEM), 1);  // sent before the ad is asked for
    ASSERT_TRUE(TickUntilIdle());
    Tick();
    EXPECT_EQ(Hero()->Power(), 10);
    EXPECT_EQ(Hero()->WeaponID(), CharID::NONE);
    EXPECT_TRUE(Hero()->LstItemBag().empty());
    ASSERT_TRUE(weapon);
    EXPECT_EQ(room.CharFace(), weapon.Get());
    EXPECT_NEAR(Hero()->transform().Position().x, weapon->transform().Position().x, 1e-3);  // it walked there
    EXPECT_EQ(flow->notices, std::vector<std::string>{std::string(NoticeText::AD_NOT_LOADED)});
    EXPECT_TRUE(flow->cleared.empty());
}

// Each pass handles one weapon, so the power goes 10, 12, 15 and the room is reported cleared
// once, after the second. Both weapons stand for the same item, which raises the amount of the one
// entry instead of adding another.
TEST_F(GameplayTest, TheSameWeaponItemTwiceIsOneBagEntryOfTwo) {
    Build(Template({{HERO_ROOM, {CharData(CharID::WEAPON01_2, 2), CharData(CharID::WEAPON01_2, 3)}}}, 10));
    for (int i = 0; i < 2; ++i) {
        Hero()->HandleFloor();
        ASSERT_TRUE(TickUntilIdle());
        Tick();
    }
    EXPECT_EQ(Hero()->Power(), 15);
    EXPECT_EQ(Hero()->LstItemBag(), (std::vector<ItemStack>{{ItemID::Weapon_1_0, 2}}));
    EXPECT_EQ(flow->cleared, std::vector<CellIndex>{HERO_ROOM});

    // A new item goes to the end of the bag. Its amount is capped like the power: INT_MAX plus 5
    // stays INT_MAX.
    Hero()->AddItemOnBag({ItemID::Weapon_2_0, INT_MAX});
    Hero()->AddItemOnBag({ItemID::Weapon_2_0, 5});
    EXPECT_EQ(Hero()->LstItemBag().back(), (ItemStack{ItemID::Weapon_2_0, INT_MAX}));
}

// A power of 0 equips the weapon without a gain, and the call itself takes the hero from ACTION
// back to IDLE, with no frame in between.
TEST_F(GameplayTest, ReequippingAWeaponAddsNoPowerAndEndsIdle) {
    Build(Template({}, 10));
    Hero()->SetStatus(Status::ACTION);
    Hero()->GetWeapon(CharID::WEAPON02_1, 0);
    EXPECT_EQ(Hero()->Power(), 10);
    EXPECT_EQ(Hero()->WeaponID(), CharID::WEAPON02_1);
    EXPECT_EQ(Hero()->WeaponAnimFamily(), "weapon02");
    EXPECT_EQ(Hero()->STTHero(), Status::IDLE);
    EXPECT_TRUE(Hero()->arrow->ActiveSelf());
    // Both calls carry a power of 5, so a wrongly accepted id would show as 15 as well as in the
    // weapon.
    Hero()->GetWeapon(CharID::ENEMY0_1, 5);  // not a weapon: nothing
    Hero()->GetWeapon(CharID::NONE, 5);
    EXPECT_EQ(Hero()->Power(), 10);
    EXPECT_EQ(Hero()->WeaponID(), CharID::WEAPON02_1);
}

// The level's condition is KILLBOSS, yet the room counts as cleared only when it is empty. The
// boss brings 10 + 5 = 15, and the potion left behind makes it 16 and clears the room.
TEST_F(GameplayArtTest, KillingTheBossWithACharacterLeftDoesNotClearTheRoom) {
    Build(Template({{HERO_ROOM, {CharData(CharID::ENEMY3_0, 5), CharData(CharID::HARMFUL_ADD, 1)}}}, 10,
                   LevelWinCodition::KILLBOSS));
    Room& room = RoomAt(HERO_ROOM);
    engine::Ref<BossNormal> boss(dynamic_cast<BossNormal*>(room.CharFace()));
    ASSERT_TRUE(boss);
    Hero()->HandleFloor();
    // The dead boss can be asked directly here because its object remains, unlike that of a normal
    // enemy, which disappears after the fight.
    ASSERT_TRUE(TickUntil([&] { return boss->IsDead() && Hero()->STTHero() == Status::IDLE; }));
    TickSeconds(1.5f);
    ASSERT_TRUE(boss);  // a boss stays where its fight left it
    EXPECT_TRUE(boss->gameObject().ActiveInHierarchy());
    EXPECT_EQ(Hero()->Power(), 15);
    EXPECT_EQ(events.Count(QuestID::KILL), 1);
    EXPECT_TRUE(flow->cleared.empty());  // the potion is still there
    EXPECT_EQ(events.clearFloors, 0);

    Hero()->HandleFloor();
    EXPECT_EQ(Hero()->Power(), 16);
    EXPECT_EQ(flow->cleared, std::vector<CellIndex>{HERO_ROOM});
    EXPECT_EQ(events.clearFloors, 1);
}

// The hero is not counted among his room's characters, so this room is empty from the start. The
// handling reports it at once, without a frame, and still sends its TRAVEL event.
TEST_F(GameplayTest, AnEmptyRoomIsReportedClearedByAHandling) {
    Build(Template({}, 10));
    Hero()->HandleFloor();
    EXPECT_EQ(flow->cleared, std::vector<CellIndex>{HERO_ROOM});
    EXPECT_EQ(events.Count(QuestID::TRAVEL), 1);
    EXPECT_EQ(Hero()->STTHero(), Status::IDLE);
}

TEST_F(GameplayTest, StatusArrowSelectAndWin) {
    Build(Template({}, 10));
    Hero()->SetStatus(Status::ACTION);
    EXPECT_FALSE(Hero()->arrow->ActiveSelf());
    Hero()->SetupSelect(true, nullptr);
    EXPECT_EQ(Hero()->STTHero(), Status::SELECT);
    int dropped = 0;
    // Letting go is not immediate: the callback tells when the drop has finished, and only then is
    // the hero idle with his arrow shown.
    Hero()->SetupSelect(false, [&] { ++dropped; });
    ASSERT_TRUE(TickUntil([&] { return dropped == 1; }));
    EXPECT_EQ(Hero()->STTHero(), Status::IDLE);
    EXPECT_TRUE(Hero()->arrow->ActiveSelf());

    Hero()->SetUpWin();
    EXPECT_EQ(Hero()->STTHero(), Status::WIN);
    EXPECT_FALSE(Hero()->arrow->ActiveSelf()) << "a winner is not waiting for the player";
    EXPECT_EQ(events.Count(QuestID::LEVEL), 1);
    Hero()->SetUpDefault();
    EXPECT_TRUE(Hero()->arrow->ActiveSelf());
    Hero()->SetUpLoser();
    EXPECT_EQ(Hero()->STTHero(), Status::DIE);
    EXPECT_FALSE(Hero()->arrow->ActiveSelf());
    EXPECT_EQ(ToString(Status::SELECT), "SELECT");
    EXPECT_EQ(ParseHeroStatus("HELLO"), Status::HELLO);
}

TEST(WeaponBase, FightFamilyIsTheSkinNameWithoutFolderAndVariant) {
    // The family keeps the two digits of the weapon's number. In weapon02_12 only the two
    // characters "_1" are cut, so the last 2 stays and gives weapon022. Names too short for this
    // pattern, such as weapon0_0, give an empty family.
    const std::pair<const char*, const char*> cases[] = {
        {"weapon/weapon00_0", "weapon00"},
        {"weapon/weapon04_3", "weapon04"},
        {"weapon/weapon02_12", "weapon022"},
        {"weapon/weapon0_0", ""},
        {"weapon", ""},
        {"", ""},
    };
    for (const auto& [skin, family] : cases) EXPECT_EQ(WeaponBase::AnimFamilyOfSkin(skin), family) << skin;
}

TEST_F(GameplayTest, APlacedWeaponNamesItsFamilyAfterItsSkinAndPicksItsIdle) {
    Build(Template({{HERO_ROOM, {CharData(CharID::WEAPON03_1, 1)}}}, 10));
    auto* weapon = dynamic_cast<WeaponBase*>(RoomAt(HERO_ROOM).CharFace());
    ASSERT_NE(weapon, nullptr);
    // Set before the first frame on purpose: Start runs in the Tick below and replaces an authored
    // name with the family taken from the skin.
    weapon->animW = "authored";
    Tick();  // Start
    EXPECT_EQ(weapon->animW, "weapon03");
    weapon->lstNameIdle = {"only"};
    EXPECT_EQ(weapon->NameIdle(), "only");
    // With several names the pick may differ from call to call, so it is asked ten times and each
    // answer must be one of the list.
    weapon->lstNameIdle = {"a", "b", "c"};
    for (int i = 0; i < 10; ++i) EXPECT_NE(std::string("abc").find(weapon->NameIdle()), std::string::npos);
}

}  // namespace
}  // namespace game
