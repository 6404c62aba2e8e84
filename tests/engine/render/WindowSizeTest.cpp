/*
 * Checks how a wanted window size is shrunk into the room available, from a table of sizes worked
 * out by hand.
 */
#include <gtest/gtest.h>

#include "engine/render/Window.hpp"

using namespace engine;

namespace {

TEST(FitWindowSizeTest, ShrinksToTheRoomKeepingTheShapeAndNeverGrows) {
    // 720x1280 is 80 steps of 9x16. A height of 1055 holds 65 whole steps, hence 585x1040; a width
    // of 500 holds 55, hence 495x880. In 5x5 not one step fits, so the sides scale directly: 5 *
    // 720 / 1280 is 2.8, rounded down to 2.
    const struct {
        WindowSize wanted, room, out;
        const char* why;
    } cases[] = {
        {{720, 1280}, {1920, 1400}, {720, 1280}, "it fits: as made"},
        {{720, 1280}, {1920, 1055}, {585, 1040}, "a 1080-pixel screen less a frame: steps of 9 x 16"},
        {{720, 1280}, {500, 2000}, {495, 880}, "a narrow room limits the width"},
        {{720, 1280}, {720, 1280}, {720, 1280}, "exactly the room"},
        {{1000, 997}, {500, 500}, {500, 498}, "no common factor: both sides scale, rounded down"},
        {{720, 1280}, {0, 1000}, {720, 1280}, "a room without area changes nothing"},
        {{720, 1280}, {5, 5}, {2, 5}, "never below one pixel"},
    };
    for (const auto& c : cases) {
        const WindowSize got = FitWindowSize(c.wanted, c.room);
        EXPECT_EQ(got, c.out) << c.why << ": got " << got.width << "x" << got.height;
        // A room without area leaves the wanted size as it is, which could not pass these bounds.
        if (c.room.width > 0 && c.room.height > 0) {
            EXPECT_LE(got.width, c.room.width) << c.why;
            EXPECT_LE(got.height, c.room.height) << c.why;
        }
    }
}

}  // namespace
