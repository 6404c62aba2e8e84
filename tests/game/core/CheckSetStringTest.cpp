/*
 * Runs one label through a table of inputs to show that a non-empty string is written, while an
 * empty string or a null label returns false, logs one line and changes nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/object/GameObject.hpp"
#include "engine/platform/Log.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/Extentions.hpp"
#include "tests/support/GameFixture.hpp"

namespace game {
namespace {

constexpr const char* FALL = "Fall: text or content == null";

class CheckSetStringTest : public gametest::GameTest {};

TEST_F(CheckSetStringTest, SetsTheLabelOrLogsAndLeavesItAlone) {
    auto& label = engine::GameObject::Create("txt_Time").AddComponent<engine::Text>();
    label.text = "before";
    struct Case {
        engine::Text* text;
        std::string content;
        bool set;
        const char* after;
    } cases[] = {
        {&label, "00:29:59", true, "00:29:59"},
        {&label, "", false, "00:29:59"},
        {nullptr, "00:10:00", false, "00:29:59"},
        {&label, " ", true, " "},  // a space is content
    };
    // The label and the log carry over from row to row, so the rows depend on their order: the
    // expected count runs 0, 1, 2, 2, and rows two and three still see the first row's text.
    size_t falls = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(Extentions::CheckSetString(c.text, c.content), c.set) << c.content;
        EXPECT_EQ(label.text, c.after);
        if (!c.set) ++falls;
        EXPECT_EQ(log.Count(FALL), falls);
    }
}

}  // namespace
}  // namespace game
