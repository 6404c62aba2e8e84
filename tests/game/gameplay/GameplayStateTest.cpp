/*
 * Turns castles built by the fixture into JSON and compares the result with what went into their
 * templates. One test reads the hero through HeroStateJson, the other the whole level through
 * LevelStateJson. Nothing is ticked after the build, so the values are those of a freshly filled
 * castle, changed only by the calls each test makes itself.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/gameplay/GameplayState.hpp"
#include "tests/game/gameplay/GameplayFixture.hpp"

namespace game {
namespace {

using gameplaytest::GameplayTest;
using json = nlohmann::ordered_json;

TEST_F(GameplayTest, HeroStateNamesRoomPowerStatusWeaponSkinAndBag) {
    Build(Template({}, 21));
    Hero()->GetWeapon(CharID::WEAPON01_2, 0);
    Hero()->AddItemOnBag({ItemID::Weapon_1_0, 2});
    const json j = HeroStateJson(*Hero());
    EXPECT_EQ(j["room"], json::array({0, 2}));
    EXPECT_EQ(j["power"], 21);
    EXPECT_EQ(j["status"], "IDLE");
    EXPECT_EQ(j["weapon"], "WEAPON01_2");
    EXPECT_EQ(j["skin"], "Skin_00");
    EXPECT_EQ(j["bag"], json::parse(R"([{"itemID":"Weapon_1_0","amount":2}])"));
    EXPECT_EQ(j["pos"].size(), 2u);
    EXPECT_TRUE(j.dump().starts_with(R"({"room":[0,2],"power":21,"status":"IDLE","pos":)"))
        << "keys in order";

    // A hero who has left his room still has a state: the room key stays and turns null.
    Hero()->Room()->HeroComeOut();
    EXPECT_TRUE(HeroStateJson(*Hero())["room"].is_null());
}

TEST_F(GameplayTest, LevelStateListsEveryRoomWithItsLockAndCharacters) {
    Build(Template({{BIG_ROOM, {CharData(CharID::ENEMY0_1, 5), CharData(CharID::ENEMY3_0, 50)}},
                    {{1, 2}, {CharData(CharID::WEAPON01_2, 4), CharData(CharID::HARMFUL_TRAP1, -3)}}},
                   10, LevelWinCodition::KILLBOSS));
    // The 9 is handed in by the caller and comes back as levelLoad, while level is the template's
    // own 7.
    const json j = LevelStateJson(*level, 9);
    EXPECT_EQ(j["level"], 7);
    EXPECT_EQ(j["levelLoad"], 9);
    EXPECT_EQ(j["codition"], "KILLBOSS");
    ASSERT_EQ(j["rooms"].size(), level->LstRoom().size());
    // Rooms follow the grid row by row, and cells that are no room take no index: (0,0), (3,0),
    // (0,1), then the big room at 3, (3,1) at 4, the hero's (0,2) at 5 and (1,2) at 6.
    const json& big = j["rooms"][3];
    EXPECT_EQ(big["index"], json::array({2, 1}));
    EXPECT_EQ(big["type"], "BIG");
    EXPECT_EQ(big["unlocked"], false);
    EXPECT_EQ(big["active"], true);
    EXPECT_EQ(big["chars"], json::parse(R"([{"id":"ENEMY0_1","kind":"enemy","power":5},
                                            {"id":"ENEMY3_0","kind":"boss","power":50}])"));
    const json& side = j["rooms"][6];
    EXPECT_EQ(side["index"], json::array({1, 2}));
    EXPECT_EQ(side["unlocked"], true);
    EXPECT_EQ(side["chars"], json::parse(R"([{"id":"WEAPON01_2","kind":"weapon","power":4},
                                             {"id":"HARMFUL_TRAP1","kind":"harmful","power":-3}])"));
    const engine::Vec3 pos = RoomAt({1, 2}).transform().Position();
    EXPECT_NEAR(side["pos"][0].get<double>(), pos.x, 1e-3);
    EXPECT_NEAR(side["pos"][1].get<double>(), pos.y, 1e-3);
    EXPECT_TRUE(j["rooms"][5]["chars"].empty());  // the hero is not one of its room's characters
}

}  // namespace
}  // namespace game
