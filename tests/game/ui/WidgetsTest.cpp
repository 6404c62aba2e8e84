/*
 * Builds small UI object trees in code and checks what the widgets write to their text, image and
 * skeleton components. The fixture registers the component types and creates the DataManager
 * first, since the item widgets work on the player data it holds. Widgets that depend on named
 * children are put together inside a ConstructionScope and read only after it has closed, when
 * their references are filled in. From there the tests change player data, fire clicks or switch
 * objects on and off, move time on with Tick and Seconds, and compare the result.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "engine/platform/TimeSpan.hpp"
#include "engine/skeleton/SkeletonData.hpp"
#include "engine/skeleton/SkeletonLibrary.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIComponents.hpp"
#include "engine/ui/UIImage.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/data/DataManager.hpp"
#include "game/data/PlayerData.hpp"
#include "game/ui/UIReaders.hpp"
#include "game/ui/widgets/CheckBox.hpp"
#include "game/ui/widgets/CountDown.hpp"
#include "game/ui/widgets/DisplayObjects.hpp"
#include "game/ui/widgets/ImageScroller.hpp"
#include "game/ui/widgets/ItemIcon.hpp"
#include "game/ui/widgets/ItemListener.hpp"
#include "game/ui/widgets/ItemStackView.hpp"
#include "game/ui/widgets/NumberFormat.hpp"
#include "game/ui/widgets/PuppetUIBase.hpp"
#include "game/ui/widgets/SkeletonGraphic.hpp"
#include "tests/support/GameFixture.hpp"

namespace game {
namespace {

// The pattern decides everything around the digits: 00 pads 7 to 07, the + and x are copied, and %
// is appended without multiplying, so 42 gives 42%. An empty pattern writes plain digits. INT_MIN
// is the hard case, because its magnitude of 2,147,483,648 does not fit in an int and so cannot be
// had by negating one.
TEST(NumberFormat, PatternsOfTheScreensWriteEveryIntExactly) {
    struct Case {
        long long value;
        const char* format;
        const char* expected;
    } cases[] = {
        {0, "#,##0", "0"},
        {999, "#,##0", "999"},
        {1000, "#,##0", "1,000"},
        {12345, "#,##0", "12,345"},
        {-1234567, "#,##0", "-1,234,567"},
        {INT_MAX, "#,##0", "2,147,483,647"},
        {INT_MIN, "#,##0", "-2,147,483,648"},
        {12345, "0", "12345"},
        {12345, "", "12345"},
        {7, "00", "07"},
        {5, "+0", "+5"},
        {3, "x0", "x3"},
        {1500, "#,##0.00", "1,500.00"},
        {42, "0%", "42%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " by \"" << c.format << "\"";
}

/// Widgets on objects made in code, with the UI's component types and the shipped catalogue and icons.
class WidgetsTest : public gametest::GameTest {
protected:
    // Player() goes through DataManager::Instance(), so the DataManager must exist before a test
    // body runs; the Tick gives it one frame first.
    void SetUp() override {
        engine::RegisterUIComponents(engine.Assets());
        RegisterUIReaders(engine.Assets());
        engine::GameObject::Create("DataManager").AddComponent<DataManager>();
        Tick();
    }
    // Makes a 100 by 100 object, at the root when parent is null. The icon test relies on this
    // size when it expects the art at scale 1.
    engine::GameObject& UIObject(const char* name, engine::GameObject* parent = nullptr) {
        auto& go = engine::GameObject::Create(name, parent ? &parent->transform() : nullptr);
        go.AddComponent<engine::RectTransform>().SetSizeDelta({100, 100});
        return go;
    }
    // The name has to be the one the widget looks for, such as txt_Amount, or the widget's
    // reference stays unset.
    engine::Text& Label(engine::GameObject& parent, const char* name) {
        return UIObject(name, &parent).AddComponent<engine::Text>();
    }
    PlayerData& Player() { return *DataManager::Instance()->PlayerData(); }
};

TEST_F(WidgetsTest, AnItemStackViewShowsTheItemsIconAndItsAmountWithSeparators) {
    engine::GameObject* root = nullptr;
    {
        engine::ConstructionScope scope;
        root = &UIObject("View");
        UIObject("icon", root).AddComponent<engine::UIImage>();
        Label(*root, "txt_Amount");
        root->AddComponent<ItemStackView>();
    }
    // The component is fetched again here because the reference from AddComponent ended with the
    // scope. Both children must have been found by now, or the dereferences below have nothing to
    // work on.
    auto& view = *root->GetComponent<ItemStackView>();
    ASSERT_TRUE(view.icon && view.txt_Amount);
    view.Show({ItemID::GEM, 1500});
    EXPECT_EQ(view.txt_Amount->text, "1,500");
    EXPECT_EQ(view.Model(), (ItemStack{ItemID::GEM, 1500}));
    // No ItemIcon was added above, so finding one shows that the widget code attached it to the
    // icon object.
    const auto* icon = view.icon->GetComponent<ItemIcon>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->IconName(), "icon/item_gem");
    ASSERT_NE(icon->Art(), nullptr);
    EXPECT_FALSE(view.icon->Enabled()) << "the vector art draws instead of the image's own shape";
    EXPECT_FLOAT_EQ(icon->Art()->transform().LocalScale().x, 1.0f) << "fitted: a 100-unit icon";

    engine::GameObject* art = icon->Art();
    // Only the amount changes, so the pointer comparison shows that the art object is reused
    // instead of being built again.
    view.Show({ItemID::GEM, 2});
    EXPECT_EQ(icon->Art(), art) << "the same icon again keeps its art";
    // The image was disabled while the gem art was drawn, so this step also covers switching it
    // back on.
    view.Show({ItemID::NONE, 3});
    EXPECT_EQ(view.txt_Amount->text, "3");
    EXPECT_TRUE(view.icon->Enabled()) << "no icon: the image shows its own shape";
}

TEST_F(WidgetsTest, ACounterCountsToTheNewAmountOnEveryItemChange) {
    engine::GameObject* root = nullptr;
    {
        engine::ConstructionScope scope;
        root = &UIObject("Counter");
        Label(*root, "txt_Amount");
        // The fields are set after AddComponent but before the scope closes, so the counter
        // already has its item and format when it first shows an amount.
        auto& counter = root->AddComponent<ItemListener>();
        counter.itemID = ItemID::COIN;
        counter.format = "#,##0";
    }
    auto& counter = *root->GetComponent<ItemListener>();
    Tick();
    EXPECT_EQ(counter.txt_Amount->text, "10") << "the new player's coins";
    // 10 + 1990 makes the goal 2,000. After 0.25 s the text must be at neither end, and after 0.55
    // s in total the count must have arrived.
    Player().AddItem(ItemStack{ItemID::COIN, 1990});
    Seconds(0.25f);
    const std::string midway = counter.txt_Amount->text;
    EXPECT_NE(midway, "10");
    EXPECT_NE(midway, "2,000") << "counting";
    Seconds(0.3f);
    EXPECT_EQ(counter.txt_Amount->text, "2,000");
    EXPECT_EQ(counter.cur_int, 2000);

    // Another item changes: the count runs again, to the same value, and shows no change.
    Player().AddItem(ItemStack{ItemID::GEM, 5});
    // Looking after each tick, not just once at the end, catches a text that dips for a single
    // frame while the count runs again.
    for (int i = 0; i < 40; ++i) {
        Tick();
        ASSERT_EQ(counter.txt_Amount->text, "2,000");
    }
    // A change in the middle of a count: the first count jumps to its end, the second goes on from there.
    Player().AddItem(ItemStack{ItemID::COIN, 1000});
    Seconds(0.1f);
    Player().AddItem(ItemStack{ItemID::COIN, 1000});
    // 3000 is the first count's goal, 2000 + 1000, reached at once when the second change arrives.
    // The new goal of 4000 is then counted to from there.
    EXPECT_EQ(counter.cur_int, 3000);
    Seconds(0.6f);
    EXPECT_EQ(counter.txt_Amount->text, "4,000");

    // While inactive it hears nothing; back, it shows the amount at once.
    root->SetActive(false);
    Player().AddItem(ItemStack{ItemID::COIN, 5});
    root->SetActive(true);
    // No tick lies between SetActive and this check, so activation itself must refresh the text,
    // without counting up from 4,000.
    EXPECT_EQ(counter.txt_Amount->text, "4,005");
    EXPECT_EQ(counter.cur_int, 4005);
}

TEST_F(WidgetsTest, ACountDownWritesHoursMinutesAndSecondsDownToZeroThenCallsBack) {
    auto& go = UIObject("Timer");
    go.AddComponent<engine::Text>();
    auto& timer = go.AddComponent<CountDown>();
    int ended = 0;
    // Nothing ticks before the check, so the callback has to run inside Show.
    timer.Show(engine::TimeSpan::FromSeconds(0), [&] { ++ended; });
    EXPECT_EQ(ended, 1) << "zero seconds end at once";
    EXPECT_EQ(timer.txt_Text->text, "00:00:00");

    timer.Show(engine::TimeSpan::FromHours(1) + engine::TimeSpan::FromSeconds(2), [&] { ++ended; });
    EXPECT_EQ(timer.txt_Text->text, "01:00:02");
    engine::Time::SetTimeScale(0);
    // 3602 s less 2.6 s leaves 3599.4 s, which is shown as 00:59:59 without the fraction.
    Seconds(2.6f);
    EXPECT_EQ(timer.txt_Text->text, "00:59:59") << "on real time: a paused game does not stop the clock";
    // The time scale is static and outlasts this step, so it is put back before the test goes on.
    engine::Time::SetTimeScale(1);

    // Deactivated, the count dies without calling back.
    timer.Show(engine::TimeSpan::FromSeconds(2), [&] { ++ended; });
    go.SetActive(false);
    Seconds(3);
    go.SetActive(true);
    // The 1 still comes from the zero-second Show. Neither the hour-long count, replaced by a
    // later Show, nor the deactivated one has added to it.
    EXPECT_EQ(ended, 1);
    timer.Show(engine::TimeSpan::FromSeconds(-5), [&] { ++ended; });
    EXPECT_EQ(ended, 2) << "a time already past counts as zero";
}

TEST_F(WidgetsTest, DisplayObjectsShowsExactlyTheObjectsOfTheIndexes) {
    engine::GameObject* root = nullptr;
    {
        engine::ConstructionScope scope;
        root = &UIObject("Tabs");
        for (const char* name : {"A", "B", "C"}) UIObject(name, root);
        // The names are assigned after AddComponent, yet lstObj holds three objects once the scope
        // has closed, so they must be set inside it.
        root->AddComponent<DisplayObjects>().lstObjNames = {"A", "B", "C"};
    }
    auto& tabs = *root->GetComponent<DisplayObjects>();
    ASSERT_EQ(tabs.lstObj.size(), 3u);
    // On its own, -1 shows every object and -2 shows none. Next to a real index, -1 adds nothing:
    // {0, -1} shows only object 0. Index 7 is past the list and matches no object.
    struct Case {
        std::vector<int> indexes;
        std::vector<bool> shown;
    } cases[] = {
        {{1}, {false, true, false}},   {{1, 2}, {false, true, true}},   {{-1}, {true, true, true}},
        {{-2}, {false, false, false}}, {{0, -1}, {true, false, false}}, {{7}, {false, false, false}},
    };
    // The cases run on one widget without a reset, so each call must also undo the one before:
    // {-1} shows all three and {-2} then hides them.
    for (const Case& c : cases) {
        tabs.Active(c.indexes);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(tabs.CheckActiveByIndex(i), c.shown[static_cast<size_t>(i)]) << "object " << i;
    }
    tabs.ActiveAll(true);
    EXPECT_TRUE(tabs.CheckActiveByIndex(2));
    EXPECT_FALSE(tabs.CheckActiveByIndex(3)) << "outside the list";
}

TEST_F(WidgetsTest, ACheckBoxCallsItsOwnerOnlyWhileActive) {
    engine::GameObject* root = nullptr;
    {
        engine::ConstructionScope scope;
        root = &UIObject("Day");
        UIObject("btnSelect", root).AddComponent<engine::Button>();
        root->AddComponent<CheckBox>().id = 4;
    }
    auto& box = *root->GetComponent<CheckBox>();
    std::vector<int> selected;
    box.OnSelect = [&](CheckBox& b) { selected.push_back(b.id); };
    ASSERT_TRUE(box.btnSelect);
    box.btnSelect->onClick.Invoke();
    root->SetActive(false);
    box.btnSelect->onClick.Invoke();
    root->SetActive(true);
    box.btnSelect->onClick.Invoke();
    // Three clicks are fired and the middle one falls while the box is inactive. Exactly two
    // entries also show that reactivating does not subscribe the handler twice, which would give
    // three.
    EXPECT_EQ(selected, (std::vector<int>{4, 4}));
}

TEST_F(WidgetsTest, AScrollingBackgroundStaysWithinOneRepeat) {
    auto& go = UIObject("Sky");
    auto& image = go.AddComponent<engine::UIImage>();
    auto& scroller = go.AddComponent<ImageScroller>();
    scroller.scrollSpeed = {0.5f, -0.25f};
    Seconds(1);
    EXPECT_NEAR(image.uvRect.x, 0.5f, 0.02f);
    // One second at -0.25 gives -0.25, which wraps to 0.75.
    EXPECT_NEAR(image.uvRect.y, 0.75f, 0.02f) << "wrapped below zero";
    // Without wrapping, x would stand near 300.5 after these 601 s.
    Seconds(600);
    EXPECT_GE(image.uvRect.x, 0.0f);
    EXPECT_LT(image.uvRect.x, 1.0f);
    EXPECT_FLOAT_EQ(image.uvRect.w, 1.0f);
}

TEST_F(WidgetsTest, APuppetWithoutASkeletonStillCallsBackAndOneWithItCallsItsOneShotOnce) {
    auto& bare = UIObject("Bare").AddComponent<PuppetUIBase>();
    int calls = 0;
    // There is no skeleton to play, so the callback must run within the call itself.
    bare.SetAnim(0, "idle", false, [&] { ++calls; });
    EXPECT_EQ(calls, 1) << "a flow waiting on an animation goes on";

    engine::SkeletonLibrary skeletons(engine.Assets());
    engine::GameObject* go = nullptr;
    {
        engine::ConstructionScope scope;
        go = &UIObject("Hero");
        go->AddComponent<SkeletonGraphic>(skeletons.Get("Skeletons/sample"));
        go->AddComponent<PuppetUIBase>();
    }
    auto& puppet = *go->GetComponent<PuppetUIBase>();
    ASSERT_TRUE(puppet.AnimSke() && puppet.AnimSke()->HasData());
    int loops = 0;
    int once = 0;
    puppet.AnimIdle(0, true, [&] { ++loops; });
    // This handler sits beside the loop callback: over 3.5 s the loop callback fires at least
    // twice, while this one is used up by the first completion and must be assigned again.
    puppet.evtComplate = [&] { ++once; };
    Seconds(3.5f);
    EXPECT_GE(loops, 2) << "every loop of a looping animation";
    EXPECT_EQ(once, 1) << "the one-shot runs at the next completion only";
    puppet.evtComplate = [&] { ++once; };
    puppet.Stop();
    // At least two loops fitted into 3.5 s, so 3 s would have brought another completion if Stop
    // had left the handler in place.
    Seconds(3);
    EXPECT_EQ(once, 1) << "stopped: cleared without running";
    puppet.AddSkin("skin/skin_01");
    EXPECT_EQ(puppet.AnimSke()->GetSkeleton().GetSkin().Name(), "skin/skin_01");
}

}  // namespace
}  // namespace game
