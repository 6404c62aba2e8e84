#include "app/ScriptGestures.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

namespace app {
namespace {

TEST(ScriptGesturesTest, ADurationLastsTheWholeFramesThatCoverIt) {
    struct Case {
        double seconds;
        std::optional<int> frames;
    };
    const Case cases[] = {
        {0, 0},
        {0.01, 1},      // a started frame counts whole
        {1.0 / 60, 1},  // exactly one step
        {0.1, 6},       // 0.1 * 60 is a hair above 6 in doubles: no seventh frame
        {0.5, 30},
        {2.35, 141},
        {35791394.11, INT_MAX},  // the most frames an int counts
        {35791394.12, std::nullopt},
        {1e30, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(FramesFor(c.seconds), c.frames);
    }
}

}  // namespace
}  // namespace app
