/*
 * Checks the object that the state writer builds from its named providers, through adding,
 * replacing and removing them. The results are compared as dumped text because the order of the
 * keys is part of what is promised.
 */
#include "app/StateWriter.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace app {
namespace {

TEST(StateWriterTest, KeysKeepTheirOrderAndAReplacementKeepsItsPlace) {
    StateWriter writer;
    int frame = 0;
    // The variable is captured by reference, so the later change to 5 shows up without registering
    // the provider again.
    writer.AddStateProvider("frame", [&frame] { return nlohmann::ordered_json(frame); });
    writer.AddStateProvider("scene", [] { return nlohmann::ordered_json("Logo"); });
    writer.AddStateProvider("hero", [] { return nlohmann::ordered_json{{"room", 3}, {"power", 12}}; });
    EXPECT_EQ(writer.Write().dump(), R"({"frame":0,"scene":"Logo","hero":{"room":3,"power":12}})");

    frame = 5;  // providers are asked each time, not once
    writer.AddStateProvider("scene", [] { return nlohmann::ordered_json("Menu"); });
    EXPECT_EQ(writer.Write().dump(), R"({"frame":5,"scene":"Menu","hero":{"room":3,"power":12}})");

    writer.RemoveStateProvider("frame");
    EXPECT_FALSE(writer.HasStateProvider("frame"));
    EXPECT_TRUE(writer.HasStateProvider("hero"));
    EXPECT_EQ(writer.Write().dump(), R"({"scene":"Menu","hero":{"room":3,"power":12}})");
}

TEST(StateWriterTest, WithoutProvidersTheStateIsAnEmptyObject) {
    // A default JSON value would dump as null, so the writer has to start from an object.
    EXPECT_EQ(StateWriter().Write().dump(), "{}");
}

}  // namespace
}  // namespace app
