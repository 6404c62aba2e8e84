/*
 * Checks the stateless helpers of Extentions, mostly with tables of input and expected output that
 * concentrate on limits: integer extremes, infinities, bad indexes and empty containers. The
 * shuffle tests check separately that no element is lost and that every order can occur. The tween
 * test drives its own manager by hand, so no engine is needed here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/tween/Tween.hpp"
#include "engine/tween/TweenManager.hpp"
#include "game/core/Extentions.hpp"

namespace game {
namespace {

// Fields come from dividing by 3600 and then by 60: 3661 is 1 hour, 1 minute and 1 second. For
// INT_MAX, 596523 hours leave 847 seconds, which is 14:07.
TEST(ExtentionsTest, GetHoursBySeconds) {
    struct Case {
        int secs;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},
        {59, "00:00:59"},
        {3599, "00:59:59"},
        {3661, "01:01:01"},
        {90061, "25:01:01"},    // hours are not capped at a day
        {604800, "168:00:00"},  // seven days
        {INT_MAX, "596523:14:07"},
        // Truncating division keeps the sign on every field, each padded after its sign.
        {-61, "00:-01:-01"},
        {INT_MIN, "-596523:-14:-08"},
    };
    for (const auto& c : cases) EXPECT_EQ(Extentions::GetHoursBySeconds(c.secs), c.text) << c.secs;
}

// The unit is chosen by magnitude, ignoring the sign, and the scaled value is then floored: 999999
// gives 999.999 and so 999K, while -1500 gives -1.5 and so -2K. Below 1000 the fraction is kept.
TEST(ExtentionsTest, AbbreviateNumber) {
    struct Case {
        float number;
        const char* text;
    } cases[] = {
        {0.0f, "0"},
        {999.0f, "999"},
        {12.5f, "12.5"},
        {0.1f, "0.1"},
        {-999.0f, "-999"},
        {999.9f, "999.9"},
        {1000.0f, "1K"},
        {1999.0f, "1K"},  // floor, not nearest
        {999999.0f, "999K"},
        {1000000.0f, "1M"},
        {2500000.0f, "2M"},
        {999999936.0f, "999M"},  // the largest float below 1e9
        {1e9f, "1B"},
        {-1000.0f, "-1K"},
        {-1001.0f, "-2K"},  // floor of -1.001
        {-1500.0f, "-2K"},
        {-1e9f, "-1B"},
        {FLT_MAX, "340282346638528891680796442624B"},  // far beyond int: the digits of the double
        {std::numeric_limits<float>::infinity(), "inf"},
        {-std::numeric_limits<float>::infinity(), "-inf"},
        {std::nanf(""), "nan"},
    };
    for (const auto& c : cases) EXPECT_EQ(Extentions::AbbreviateNumber(c.number), c.text) << c.number;
}

// The result is whatever follows the last underscore, so "a_b_c" gives "c" and a trailing
// underscore gives nothing. Text without an underscore comes back whole.
TEST(ExtentionsTest, GetNumberAffter) {
    struct Case {
        const char* content;
        const char* after;
    } cases[] = {
        {"attack_3", "3"}, {"idle", "idle"}, {"run_", ""}, {"a_b_c", "c"},
        {"", ""},          {"_", ""},        {"_x", "x"},  {"win__12", "12"},
    };
    for (const auto& c : cases) EXPECT_EQ(Extentions::GetNumberAffter(c.content), c.after) << c.content;
}

// An index outside the list, negative ones included, yields a default-constructed element instead
// of failing, so a caller cannot tell a stored 0 from a miss.
TEST(ExtentionsTest, GetObjByIndex) {
    const std::vector<int> numbers{10, 20, 30};
    struct Case {
        int index;
        int value;
    } cases[] = {{0, 10}, {2, 30}, {3, 0}, {-1, 0}, {INT_MAX, 0}, {INT_MIN, 0}};
    for (const auto& c : cases) EXPECT_EQ(Extentions::GetObjByIndex(numbers, c.index), c.value) << c.index;
    EXPECT_EQ(Extentions::GetObjByIndex(std::vector<std::string>{}, 0), "");
    EXPECT_EQ(Extentions::GetObjByIndex(std::vector<std::string>{"a", "b"}, 1), "b");
}

TEST(ExtentionsTest, ShuffleIsAPermutation) {
    std::mt19937 rng(7);
    for (std::vector<int> list :
         {std::vector<int>{}, {4}, {1, 2}, {3, 3, 1, 3, 2}, std::vector<int>(100, 0)}) {
        // Overwriting each third element with its index makes the long list of zeros
        // distinguishable while duplicates remain: {3, 3, 1, 3, 2} becomes {0, 3, 1, 3, 2}.
        for (int i = 0; i < static_cast<int>(list.size()); i += 3) list[static_cast<std::size_t>(i)] = i;
        const auto before = list;
        Extentions::Shuffle(list, rng);
        EXPECT_TRUE(std::is_permutation(list.begin(), list.end(), before.begin(), before.end()));
    }
    std::vector<std::string> words{"a", "b", "b", "c"};
    const auto before = words;
    Extentions::Shuffle(words);  // the clock-seeded generator
    EXPECT_TRUE(std::is_permutation(words.begin(), words.end(), before.begin(), before.end()));
}

// A wrong bound (never picking k = n - 1, or never the last pair) misses some orders; Fisher-Yates reaches
// all.
TEST(ExtentionsTest, ShuffleReachesEveryOrder) {
    // One generator serves all 600 rounds; seeding it inside the loop would repeat the same order
    // each time. Three elements have six orders, so each is expected about 100 times.
    std::mt19937 rng(2024);
    std::set<std::vector<int>> seen;
    for (int i = 0; i < 600; ++i) {
        std::vector<int> list{1, 2, 3};
        Extentions::Shuffle(list, rng);
        seen.insert(list);
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST(ExtentionsCheckKillTween, StopsWithOrWithoutCompletion) {
    for (bool complete : {false, true}) {
        engine::TweenManager tweens;
        float value = 0;
        bool completed = false;
        auto tween =
            tweens.To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f).OnComplete([&] {
                completed = true;
            });
        // A tenth of the duration leaves the value short of 10, so only a completing kill can
        // bring it there.
        tweens.Update(0.1f, 0.1f);
        Extentions::CheckKillTween(tween, complete);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(completed, complete);
        EXPECT_EQ(value == 10.0f, complete);
        // After a kill without completion, this later request to complete must not fire the
        // callback belatedly.
        Extentions::CheckKillTween(tween, true);  // a finished tween is left alone
        EXPECT_EQ(completed, complete);
    }
    // A default handle refers to no tween and must be tolerated.
    Extentions::CheckKillTween(engine::Tween{}, true);
}

}  // namespace
}  // namespace game
