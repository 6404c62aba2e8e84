/*
 * Pins how GameEvent collects its parameters: an ordered list of name and text pairs, built by
 * chained Add calls on what Create returns. The tests compare the stored pairs, the analytics
 * parameters built from them and the printable text, so the three views have to agree on order and
 * on values.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "game/services/GameEvent.hpp"

namespace game {
namespace {

using Parameters = std::vector<GameEvent::Parameter>;

TEST(GameEvent, AddingANameAgainReplacesItsValueInPlace) {
    GameEvent e = GameEvent::Create("rewarded_video");
    e.Add("placement", "AdsShop").Add("level", 3).Add("placement", "Victory");
    // placement keeps the first slot although its second Add came after level.
    EXPECT_EQ(e.EventParamaters(), (Parameters{{"placement", "Victory"}, {"level", "3"}}));
}

TEST(GameEvent, AnEmptyNameChangesNothing) {
    GameEvent e = GameEvent::Create("coin_earn");
    e.Add("value", 50).Add("", "ignored").Add(std::string(), 7);
    EXPECT_EQ(e.EventParamaters(), (Parameters{{"value", "50"}}));
}

TEST(GameEvent, ValuesAreStoredAsTheirText) {
    struct Case {
        GameEvent event;
        std::string expected;
    };
    // The lowest int is written as a subtraction because 2147483648 does not fit an int and would
    // pick a wider type. 30.0 must give "30", without trailing zeros.
    const Case cases[] = {
        {GameEvent::Create("e").Add("v", -2147483647 - 1), "-2147483648"},
        {GameEvent::Create("e").Add("v", 9223372036854775807LL), "9223372036854775807"},
        {GameEvent::Create("e").Add("v", 0.5), "0.5"},
        {GameEvent::Create("e").Add("v", 30.0), "30"},
        {GameEvent::Create("e").Add("v", std::string("WEAPON01_2")), "WEAPON01_2"},
    };
    for (const Case& c : cases) {
        // Stops before the index below could read from an empty list.
        ASSERT_EQ(c.event.EventParamaters().size(), 1u);
        EXPECT_EQ(c.event.EventParamaters()[0].second, c.expected);
    }
}

TEST(GameEvent, ParametersAndTextKeepTheOrderOfFirstAddition) {
    GameEvent e = GameEvent::Create("Interstitial_show");
    e.Add("level", 4).Add("placement", "game_win");
    const auto parameters = e.BuildParameters();
    ASSERT_EQ(parameters.size(), 2u);
    EXPECT_EQ(parameters[0].name, "level");
    // std::get throws if the variant holds another type, so this also proves that the number 4
    // travels as text.
    EXPECT_EQ(std::get<std::string>(parameters[0].value), "4");
    EXPECT_EQ(parameters[1].name, "placement");
    EXPECT_EQ(std::get<std::string>(parameters[1].value), "game_win");
    EXPECT_EQ(e.ToString(), "Interstitial_show\nlevel: 4\nplacement: game_win");
    EXPECT_EQ(GameEvent::Create("bare").ToString(), "bare");
}

}  // namespace
}  // namespace game
