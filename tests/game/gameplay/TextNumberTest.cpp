/*
 * Checks how numbers become labels: thousands grouping, the signs and colours on harmful objects,
 * and the animated count from one number to the next. Formatting is tested by direct call and room
 * labels by building a level, while the counting tests drive a lone label by ticking frames. The
 * shown text runs ahead during a count; the stored number changes only once the count completes,
 * just before its callback.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/render/TextMesh.hpp"
#include "game/gameplay/HarmfulBase.hpp"
#include "game/gameplay/TextNumber.hpp"
#include "tests/game/gameplay/GameplayFixture.hpp"

namespace game {
namespace {

using gameplaytest::GameplayTest;

TEST(TextNumber, FormatsWithThousandsGroups) {
    const std::pair<int, const char*> cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {-1000, "-1,000"},
        {123456, "123,456"},
        {-1234567, "-1,234,567"},
        {INT_MAX, "2,147,483,647"},
        {INT_MIN, "-2,147,483,648"},
    };
    // INT_MIN is the hard case: its magnitude, 2147483648, doesn't fit an int, so negating it as
    // an int would overflow.
    for (const auto& [number, text] : cases) EXPECT_EQ(TextNumber::FormatNumber(number), text) << number;
}

TEST_F(GameplayTest, HarmfulLabelsSayWhatTheObjectDoes) {
    struct Case {
        CharID id;
        int power;
        const char* text;
        engine::Color color;
    };
    const engine::Color blue{0, 0, 1, 1};
    const engine::Color red{1, 0, 0, 1};
    // Only the trap's number is grouped: 1500 reads +1500 on an adder, but -1500 reads -1,500 on a
    // trap. A multiplier of 2 or more shows x in blue; the others here are red, a colon followed
    // by the negated power, so -2 gives :2 and 1 gives :-1. Negating INT_MIN needs a type wider
    // than int.
    const Case cases[] = {
        {CharID::HARMFUL_ADD, 0, "+0", blue},          {CharID::HARMFUL_ADD, 5, "+5", blue},
        {CharID::HARMFUL_ADD, 1500, "+1500", blue},    {CharID::HARMFUL_TRAP1, -3, "-3", red},
        {CharID::HARMFUL_TRAP1, -1500, "-1,500", red}, {CharID::HARMFUL_MUTIPLE, 3, "x3", blue},
        {CharID::HARMFUL_MUTIPLE, 2, "x2", blue},      {CharID::HARMFUL_MUTIPLE, -2, ":2", red},
        {CharID::HARMFUL_MUTIPLE, 1, ":-1", red},      {CharID::HARMFUL_MUTIPLE, INT_MIN, ":2147483648", red},
    };
    std::vector<std::pair<CellIndex, std::vector<CharData>>> contents;
    std::vector<CharData> cell;
    for (const Case& c : cases) cell.emplace_back(c.id, c.power);
    Build(Template({{{1, 3}, cell}}, 10));
    Room& room = RoomAt({1, 3});
    // The loop below pairs the room's i-th object with the i-th case, so the count must match
    // before indexing.
    ASSERT_EQ(room.AmountCharBase(), static_cast<int>(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto* harmful = dynamic_cast<HarmfulBase*>(room.LstCharBase()[i].Get());
        ASSERT_NE(harmful, nullptr);
        const engine::TextMesh* text = harmful->TxtPower()->TxtNumber();
        EXPECT_EQ(text->text, cases[i].text) << i;
        EXPECT_EQ(text->color, cases[i].color) << i;
        EXPECT_EQ(harmful->Powerr(), cases[i].power);
    }
}

TEST_F(GameplayTest, EnemyLabelsShowTheGroupedPower) {
    Build(Template({{{1, 2}, {CharData(CharID::ENEMY0_1, 12500)}}}, 10));
    EXPECT_EQ(RoomAt({1, 2}).CharFace()->TxtPower()->TxtNumber()->text, "12,500");
    EXPECT_EQ(Hero()->TxtPower()->TxtNumber()->text, "10");
}

/// A label on its own: the TextNumber on one object, its text on a child.
class TextNumberCount : public GameplayTest {
protected:
    TextNumberCount() {
        engine::ConstructionScope scope;  // the link is authored before the label wakes
        engine::GameObject& go = engine::GameObject::Create("Label");
        engine::GameObject& textObject = engine::GameObject::Create("Text", &go.transform());
        mesh = &textObject.AddComponent<engine::TextMesh>();
        // An alpha of 0.5 is neither of the values TurnOnOff sets, so an alpha left alone would
        // show.
        mesh->color = {0.2f, 0.9f, 0.3f, 0.5f};
        label = &go.AddComponent<TextNumber>();
        label->txtNumber = engine::Ref<engine::TextMesh>(mesh);
    }
    TextNumber* label = nullptr;
    engine::TextMesh* mesh = nullptr;
};

TEST_F(TextNumberCount, CountsInPlainDigitsAndSettlesOnTheGroupedNumber) {
    label->Show(1000, false, 0.5f, nullptr);
    int done = 0;
    label->Show(5000, true, 0.5f, [&] { ++done; });
    TickSeconds(0.25f);
    // stoi stops at a comma, so a grouped "3,000" would read as 3 and fail the lower bound too.
    const int mid = std::stoi(mesh->text);
    EXPECT_GT(mid, 1000);
    EXPECT_LT(mid, 5000);
    EXPECT_EQ(mesh->text.find(','), std::string::npos);
    EXPECT_EQ(label->CurInt(), 1000);  // settles only at the end
    TickSeconds(0.35f);
    EXPECT_EQ(mesh->text, "5,000");
    EXPECT_EQ(label->CurInt(), 5000);
    EXPECT_EQ(done, 1);
}

TEST_F(TextNumberCount, ACountEndingOnZeroHidesTheTextForGood) {
    label->Show(30, false, 0.5f, nullptr);
    label->Show(0, true, 0.5f, nullptr);
    TickSeconds(0.6f);
    EXPECT_EQ(mesh->text, "0");
    EXPECT_FALSE(mesh->gameObject().ActiveSelf());
    // The finished zero switched the text's object off; a later count still writes its digits but
    // does not switch it on again.
    label->Show(8, true, 0.5f, nullptr);
    TickSeconds(0.6f);
    EXPECT_EQ(mesh->text, "8");
    EXPECT_FALSE(mesh->gameObject().ActiveSelf());
}

TEST_F(TextNumberCount, ANewCountFirstCompletesTheRunningOne) {
    label->Show(10, false, 0.5f, nullptr);
    std::vector<int> settled;
    label->Show(100, true, 0.5f, [&] { settled.push_back(label->CurInt()); });
    TickSeconds(0.1f);
    label->Show(40, true, 0.5f, [&] { settled.push_back(label->CurInt()); });
    ASSERT_EQ(settled, std::vector<int>{100});  // at once, at its target
    EXPECT_EQ(mesh->text, "100");
    // 60 units in 30 frames average 2 a frame, so the text is still near 100. Had the new count
    // begun where the old one was cut, about 28 after 0.1 s at an even pace, it would stay below
    // 40.
    Tick();
    Tick();
    const int early = std::stoi(mesh->text);
    EXPECT_LE(early, 100);
    EXPECT_GT(early, 40);  // counts down from the old target
    TickSeconds(0.6f);
    EXPECT_EQ(settled, (std::vector<int>{100, 40}));
}

TEST_F(TextNumberCount, HidingStopsACountWhereItIs) {
    label->Show(10, false, 0.5f, nullptr);
    int done = 0;
    label->Show(90, true, 0.5f, [&] { ++done; });
    TickSeconds(0.25f);
    const std::string where = mesh->text;
    label->TurnOnOff(false);
    EXPECT_EQ(mesh->color, (engine::Color{0.2f, 0.9f, 0.3f, 0.0f}));
    TickSeconds(0.5f);
    EXPECT_EQ(mesh->text, where);
    // The number from before the count remains, since a stopped count neither settles nor calls
    // back.
    EXPECT_EQ(label->CurInt(), 10);
    EXPECT_EQ(done, 0);
    label->TurnOnOff(true);
    EXPECT_EQ(mesh->color, (engine::Color{0.2f, 0.9f, 0.3f, 1.0f}));  // the authored colour at full alpha
}

TEST_F(TextNumberCount, ATextResetsTheNumberAndDrawsInFront) {
    label->Show(55, false, 0.5f, nullptr);
    int done = 0;
    // No frame is ticked here: a text has nothing to count, so it shows and calls back within the
    // call.
    label->Show("勇者", [&] { ++done; });
    EXPECT_EQ(mesh->text, "勇者");
    EXPECT_EQ(label->CurInt(), 0);
    EXPECT_EQ(mesh->sortingOrder, 1);
    EXPECT_EQ(done, 1);
    // A label drawn further in front already (the characters' labels stand over a locked room's shade) is
    // not sent behind it.
    mesh->sortingOrder = 20;
    label->Show("勇者", nullptr);
    EXPECT_EQ(mesh->sortingOrder, 20);
}

}  // namespace
}  // namespace game
