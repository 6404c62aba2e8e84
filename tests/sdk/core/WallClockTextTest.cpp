/*
 * Checks that WallClockText is empty before an engine exists and then follows the engine's clock
 * from the configured fake time: 120 ticks of 1/60 s move 09:30:00 to 09:30:02.
 */
#include "sdk/core/WallClockText.hpp"

#include <gtest/gtest.h>

#include "engine/Engine.hpp"

namespace sdk {
namespace {

TEST(WallClockTextTest, FollowsTheEngineClockAndIsEmptyWithoutAnEngine) {
    EXPECT_EQ(WallClockText(), "");
    engine::EngineConfig config;
    config.persistentSettings = false;
    config.fakeNow = "2026-12-18T09:30:00";
    engine::Engine engine(config);
    EXPECT_EQ(WallClockText(), "2026-12-18T09:30:00");
    for (int i = 0; i < 120; ++i) engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(WallClockText(), "2026-12-18T09:30:02");
}

}  // namespace
}  // namespace sdk
