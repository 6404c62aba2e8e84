// What `expect PATH VALUE` compares: dotted paths into the state line, and values read as JSON or as text.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/StateExpect.hpp"

namespace app {
namespace {

// Both tests read this state and rely on its details: the space at the end of notice, the empty
// bag, and a rooms array with exactly two entries.
const nlohmann::ordered_json STATE = nlohmann::ordered_json::parse(
    R"({"hero":{"room":[1,0],"power":23,"status":"IDLE","bag":[]},"notice":"房间上锁了!! ","camera":{"size":9.822},)"
    R"("level":{"rooms":[{"unlocked":false},{"unlocked":true,"chars":[{"id":"ENEMY0_1"}]}]},"ads":null})");

// The wanted value is read as JSON if it parses and as plain text otherwise, so IDLE and "IDLE"
// both match. Numbers compare by value, which makes 23.0 equal to 23. A number in a path picks an
// array element, counted from 0: level.rooms.1 is the second room.
TEST(StateExpectTest, MatchesByValueWhateverTheForm) {
    const struct {
        const char* path;
        const char* value;
    } cases[] = {
        {"hero.power", "23"},
        {"hero.power", "23.0"},
        {"hero.status", "IDLE"},
        {"hero.status", "\"IDLE\""},
        {"hero.room", "[1,0]"},
        {"hero.bag", "[]"},
        {"level.rooms.1.unlocked", "true"},
        {"level.rooms.1.chars.0.id", "ENEMY0_1"},
        {"ads", "null"},
        {"notice", "\"房间上锁了!! \""},
        {"camera.size", "9.822"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckExpectation(STATE, c.path, c.value), std::nullopt) << c.path << " " << c.value;
}

TEST(StateExpectTest, SaysWhatDifferedOrThatThereIsNoSuchValue) {
    // Both sides are printed as JSON, so strings appear in quotes and a difference in trailing
    // spaces can be seen.
    EXPECT_EQ(CheckExpectation(STATE, "hero.power", "21"), "expect hero.power: wanted 21, got 23");
    EXPECT_EQ(CheckExpectation(STATE, "notice", "房间上锁了!!"),
              "expect notice: wanted \"房间上锁了!!\", got \"房间上锁了!! \"")
        << "the trailing space counts";
    EXPECT_EQ(CheckExpectation(STATE, "hero.status", "idle"),
              "expect hero.status: wanted \"idle\", got \"IDLE\"");
    // The paths fail for different reasons: a missing key, an index past the end, a negative or
    // non-numeric index, a step into a number or a string, and an empty part.
    const char* nowhere[] = {"hero.mana",
                             "level.rooms.2",
                             "level.rooms.-1",
                             "level.rooms.x",
                             "hero.power.value",
                             "",
                             "hero.",
                             "level.rooms.1.chars.0.id.x"};
    for (const char* path : nowhere) {
        SCOPED_TRACE(path);
        EXPECT_EQ(FindStatePath(STATE, path), nullptr);
        const auto why = CheckExpectation(STATE, path, "1");
        // This must stop the test on failure, because the next line dereferences the result.
        ASSERT_TRUE(why);
        EXPECT_NE(why->find("no such value"), std::string::npos) << *why;
    }
}

}  // namespace
}  // namespace app
