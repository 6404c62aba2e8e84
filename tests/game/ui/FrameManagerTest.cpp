/*
 * Exercises the frame manager from building a frame out of a template to closing it again. Each
 * test makes templates with FrameTemplate, hands them to MakeManager and asks for frames by class;
 * the manager reuses a live frame that fits and otherwise builds one from the first fitting
 * template. Showing and hiding run the frame's scale effects, which the tests follow through the
 * panel's scale while Seconds or Tick moves the clock. A check made right after a call, with no
 * tick between, demands that the effect is immediate.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.hpp"
#include "game/GameState.hpp"
#include "tests/game/ui/FrameFixture.hpp"

namespace game::frametest {
namespace {

using Names = std::vector<std::string>;

// The one template builds a PopupFrame, which is no PlainFrame, so nothing fits. A null result is
// the caller's sign of this: neither callback runs, so nothing may wait for the completion.
TEST_F(FrameTest, PushOfAFrameWithoutTemplateReturnsNoneAndShowsNothing) {
    FrameManager& manager = MakeManager(nullptr, {&FrameTemplate<PopupFrame>("PopupFrame")});
    bool configured = false, completed = false;
    EXPECT_EQ(manager.Push<PlainFrame>([&](PlainFrame&) { configured = true; }, [&] { completed = true; }),
              nullptr);
    EXPECT_FALSE(configured || completed);
    EXPECT_TRUE(manager.LstFrameReleases().empty());
    EXPECT_TRUE(manager.gameObject().Children().empty());
}

TEST_F(FrameTest, AFrameIsCreatedOnceAndPushedAgainAsItWasLeft) {
    FrameManager& manager = MakeManager(nullptr, {&FrameTemplate<PopupFrame>("PopupFrame")});
    PopupFrame* got = manager.GetFrame<PopupFrame>();
    ASSERT_NE(got, nullptr);
    EXPECT_FALSE(got->gameObject().ActiveSelf()) << "getting a frame does not show it";
    EXPECT_EQ(got->shows, 0);
    EXPECT_EQ(got->uiManager.Get(), &manager);
    EXPECT_EQ(got->gameObject().Parent(), &manager.gameObject());

    std::vector<std::string> order;
    // The option callback runs before the completion, so a caller can fill in the frame there.
    // With no show animation the completion also comes before Push returns, which is why the order
    // is read without a tick.
    PopupFrame* pushed = manager.Push<PopupFrame>([&](PopupFrame&) { order.push_back("option"); },
                                                  [&] { order.push_back("completed"); });
    EXPECT_EQ(pushed, got);
    EXPECT_EQ(order, (Names{"option", "completed"}));
    EXPECT_TRUE(got->gameObject().ActiveSelf());
    // A hidden frame stays alive in the manager's list. The next push finds it there, so the same
    // object counts its second show and the list keeps one entry.
    got->Hide(nullptr, true);
    EXPECT_EQ(manager.Push<PopupFrame>(), got);
    EXPECT_EQ(got->shows, 2);
    EXPECT_EQ(manager.LstFrameReleases().size(), 1u);
}

TEST_F(FrameTest, ASubclassCountsForItsBases) {
    FrameManager& manager = MakeManager(
        nullptr, {&FrameTemplate<PlainFrame>("PlainFrame"), &FrameTemplate<SpecialPopup>("SpecialPopup")});
    PopupFrame* popup = manager.GetFrame<PopupFrame>();
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(dynamic_cast<SpecialPopup*>(popup), nullptr) << "the first template that builds a PopupFrame";
    EXPECT_EQ(manager.GetFrame<SpecialPopup>(), popup);
    // Every template would do for FrameBase and the PlainFrame one comes first, so searching
    // templates before live frames would build a second frame here.
    EXPECT_EQ(manager.GetFrame<FrameBase>(), popup) << "live frames are looked at before templates";
    EXPECT_EQ(manager.LstFrameReleases().size(), 1u);
    EXPECT_TRUE(registry->IsA(typeid(SpecialPopup), typeid(FrameBase)));
    EXPECT_FALSE(registry->IsA(typeid(PopupFrame), typeid(SpecialPopup)));
}

TEST_F(FrameTest, TheFirstFrameShowsAtOnceAndAFramePushedLaterDrawsAboveTheOthers) {
    FrameManager& manager =
        MakeManager(&FrameTemplate<MainFrame>("MainFrame"),
                    {&FrameTemplate<PopupFrame>("PopupFrame"), &FrameTemplate<PlainFrame>("PlainFrame")});
    ASSERT_EQ(manager.LstFrameReleases().size(), 1u);
    FrameBase* main = manager.LstFrameReleases()[0].Get();
    EXPECT_EQ(main->uiManager.Get(), &manager);
    EXPECT_EQ(ActiveFrameNames(), (Names{"MainFrame"}));

    PlainFrame* plain = manager.Push<PlainFrame>();
    PopupFrame* popup = manager.Push<PopupFrame>();
    EXPECT_EQ(ActiveFrameNames(), (Names{"MainFrame", "PlainFrame", "PopupFrame"}))
        << "opening closes nothing";
    plain->Hide(nullptr, true);
    EXPECT_EQ(ActiveFrameNames(), (Names{"MainFrame", "PopupFrame"}));
    // A push moves the frame to the end of the drawing order, whether it was hidden, as here, or
    // is still shown, as the popup is below.
    manager.Push<PlainFrame>();
    EXPECT_EQ(ActiveFrameNames(), (Names{"MainFrame", "PopupFrame", "PlainFrame"}))
        << "pushed again after the popup, it is drawn over it";
    manager.Push<PopupFrame>();
    EXPECT_EQ(ActiveFrameNames(), (Names{"MainFrame", "PlainFrame", "PopupFrame"})) << "pushed while shown";
    EXPECT_EQ(popup->gameObject().Parent(), &manager.gameObject());
    ASSERT_EQ(manager.LstFrameReleases().size(), 3u);
    EXPECT_EQ(manager.LstFrameReleases()[1].Get(), plain) << "the list keeps the order of creation";
}

TEST_F(FrameTest, OneRegistrationMakesAClassPushableAndReadableFromItsTemplate) {
    // As the engine builds an authored template: the component reader adds the frame and reads its fields.
    engine::Resources& assets = engine.Assets();
    // The builder leaves the work to BuildFromValues instead of adding the component itself. The
    // class then comes from the "type" in the values, so Register must have made that name known
    // to the assets.
    assets.RegisterTemplate(
        "Frames/TestAuthored",
        [&assets](engine::GameObject& go, const engine::AuthoredValues& values) {
            assets.BuildFromValues(go, values);
        },
        engine::AuthoredValues::Parse(R"({"active": false, "components": [
            {"type": "SpecialPopup", "showAnimation": "Appear", "hideAnimation": "Vanish"}]})"));
    FrameManager& manager = MakeManager(
        nullptr, {&FrameTemplate<PlainFrame>("PlainFrame"), assets.LoadTemplate("Frames/TestAuthored")});
    PopupFrame* popup = manager.Push<PopupFrame>();
    ASSERT_NE(dynamic_cast<SpecialPopup*>(popup), nullptr);
    EXPECT_EQ(popup->showAnimationName, "Appear");
    EXPECT_EQ(popup->hideAnimationName, "Vanish");
    EXPECT_EQ(ActiveFrameNames(), (Names{"SpecialPopup"}));
    // Has to come before the registration below, which logs an error on purpose.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));

    // A separate registry has no PopupFrame yet, so the base named for SpecialPopup is unknown to
    // it.
    FrameRegistry early;
    early.Register<SpecialPopup, PopupFrame>(assets);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[FrameRegistry] the frame class SpecialPopup"))
        << "a class registered before its base";
}

TEST_F(FrameTest, PushingAShownFrameReplaysItsShowFromTheStart) {
    // The scale runs from 0.5 to 1 in 0.5 s, so half the time gives 0.5 + 0.5 * 0.5 = 0.75.
    FrameManager& manager =
        MakeManager(nullptr, {&FrameTemplate<PopupFrame>("PopupFrame", Effects{{{0, 0.5f, 0.5f, 1}}})});
    PopupFrame* popup = manager.Push<PopupFrame>();
    Seconds(0.25f);
    EXPECT_NEAR(PanelScale(*popup), 0.75f, 0.02f);
    manager.Push<PopupFrame>();
    EXPECT_FLOAT_EQ(PanelScale(*popup), 0.5f) << "back to the authored start at once";
    EXPECT_EQ(popup->shows, 2);
    Seconds(0.25f);
    EXPECT_NEAR(PanelScale(*popup), 0.75f, 0.02f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(PanelScale(*popup), 1.0f);
}

TEST_F(FrameTest, ShowCompletesAtOnceAndOnShowWaitsOnlyForAShowAnimation) {
    FrameManager& manager =
        MakeManager(nullptr, {&FrameTemplate<PlainFrame>("PlainFrame"),
                              &FrameTemplate<PopupFrame>("PopupFrame", Effects{{{0, 0.5f, 0, 1}}})});
    int shown = 0;
    manager.Push<PopupFrame>(nullptr, [&] { ++shown; });
    EXPECT_EQ(shown, 1) << "Show does not wait for the animation";

    PopupFrame* popup = manager.GetFrame<PopupFrame>();
    // The push above started the same animation, so this call restarts it and its completion is
    // due a full 0.5 s from here.
    popup->OnShow([&] { ++shown; }, false);
    EXPECT_EQ(shown, 1);
    Seconds(0.5f);
    EXPECT_EQ(shown, 2) << "OnShow hands its completion to the show animation";
    popup->OnShow([&] { ++shown; }, true);
    EXPECT_EQ(shown, 3) << "instant";

    PlainFrame* plain = manager.GetFrame<PlainFrame>();
    plain->OnShow([&] { ++shown; }, false);
    EXPECT_EQ(shown, 4) << "no show animation: at once";
    EXPECT_TRUE(plain->gameObject().ActiveSelf());
}

TEST_F(FrameTest, HideDeactivatesWhenTheLongestTransitionEnds) {
    // Authored shortest first: 0.2 s, then 0.3 s delay + 0.5 s.
    FrameManager& manager =
        MakeManager(nullptr, {&FrameTemplate<PopupFrame>("PopupFrame", std::nullopt,
                                                         Effects{{{0, 0.2f, 1, 0.5f}, {0.3f, 0.5f, 1, 0}}})});
    PopupFrame* popup = manager.Push<PopupFrame>();
    int hidden = 0;
    // The loop below gives up after 2 s of game time, so a hide that never ends fails the checks
    // instead of hanging the test.
    const double start = engine.GetTime().gameTime;
    popup->Hide([&] { ++hidden; });
    while (popup->gameObject().ActiveSelf() && engine.GetTime().gameTime - start < 2) Tick();
    // The delay counts as part of a transition, so the longest takes 0.3 + 0.5 = 0.8 s. The
    // tolerance is one step and a little for rounding, because the end is only noticed on a tick.
    EXPECT_NEAR(engine.GetTime().gameTime - start, 0.8, gametest::STEP * 1.01);
    EXPECT_EQ(hidden, 1);
    EXPECT_FLOAT_EQ(PanelScale(*popup), 0.0f);
    ASSERT_EQ(popup->hideAnimation->transitions.size(), 2u);
    // Longest first: the 0.8 s transition was authored second and now stands at index 0.
    EXPECT_FLOAT_EQ(popup->hideAnimation->transitions[0]->TotalDuration(), 0.8f) << "sorted when it woke";
}

TEST_F(FrameTest, AnInstantHideOrAnEmptyHideAnimationDeactivatesAtOnce) {
    // Three ways to have nothing to wait for: an instant hide, an animation without transitions,
    // and no animation. An empty list is not the same as nullopt: the first still creates the
    // UIAnimation, the second leaves the frame's reference null.
    struct Case {
        Effects hide;
        bool instant;
    } cases[] = {
        {Effects{{{0, 0.5f, 1, 0}}}, true},
        {Effects{std::vector<Effect>{}}, false},
        {std::nullopt, false},
    };
    for (const auto& c : cases) {
        FrameManager& manager =
            MakeManager(nullptr, {&FrameTemplate<PopupFrame>("PopupFrame", std::nullopt, c.hide)});
        PopupFrame* popup = manager.Push<PopupFrame>();
        int hidden = 0;
        popup->Hide([&] { ++hidden; }, c.instant);
        EXPECT_FALSE(popup->gameObject().ActiveSelf());
        EXPECT_EQ(hidden, 1);
        Seconds(1);
        EXPECT_EQ(hidden, 1);
        EXPECT_FALSE(popup->gameObject().ActiveSelf());
        engine::Object::Destroy(&manager.gameObject());
        Tick();
    }
}

TEST_F(FrameTest, ShowingDuringAHideSnapsTheHideBackAndItsCompletionNeverRuns) {
    FrameManager& manager = MakeManager(
        nullptr, {&FrameTemplate<PopupFrame>("PopupFrame", std::nullopt, Effects{{{0, 0.5f, 1, 0}}})});
    PopupFrame* popup = manager.Push<PopupFrame>();
    int hidden = 0;
    popup->Hide([&] { ++hidden; });
    Seconds(0.25f);
    EXPECT_NEAR(PanelScale(*popup), 0.5f, 0.02f);
    manager.Push<PopupFrame>();
    EXPECT_FLOAT_EQ(PanelScale(*popup), 1.0f);
    // Only 0.25 s of the hide was left, so a hide still running would have deactivated the frame
    // by now.
    Seconds(1);
    EXPECT_TRUE(popup->gameObject().ActiveSelf());
    EXPECT_EQ(hidden, 0);
}

TEST_F(FrameTest, HidingDuringAShowSnapsTheShowBackBeforeTheHidePlays) {
    FrameManager& manager =
        MakeManager(nullptr, {&FrameTemplate<PopupFrame>("PopupFrame", Effects{{{0, 0.5f, 0.5f, 1}}},
                                                         Effects{{{0, 0.5f, 1, 0.8f}}})});
    PopupFrame* popup = manager.Push<PopupFrame>();
    Seconds(0.2f);
    popup->Hide();
    // After 0.2 s the show stood near 0.5 + 0.5 * 0.4 = 0.7, and its own start is 0.5. Reading 1
    // means that the hide's start was written last.
    EXPECT_FLOAT_EQ(PanelScale(*popup), 1.0f) << "the hide starts from its own start";
    Seconds(0.6f);
    EXPECT_FALSE(popup->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(PanelScale(*popup), 0.8f) << "the show tween was killed, not left to finish";
}

TEST_F(FrameTest, AHideWhoseTransitionLostItsTargetStillCompletes) {
    // hiddenAfter is the time needed by the transitions that have a target. In the second case the
    // longest, 0.8 s, cannot play, so the completion has to come from the remaining one of 0.2 s.
    struct Case {
        const char* name;
        Effects hide;
        float hiddenAfter;
    } cases[] = {
        {"its only transition", Effects{{{0.3f, 0.5f, 1, 0, "Missing"}}}, 0},
        {"its longest transition", Effects{{{0.3f, 0.5f, 1, 0, "Missing"}, {0, 0.2f, 1, 0.5f}}}, 0.2f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        FrameManager& manager =
            MakeManager(nullptr, {&FrameTemplate<PopupFrame>("PopupFrame", std::nullopt, c.hide)});
        PopupFrame* popup = manager.Push<PopupFrame>();
        int errors = 0;
        for (const auto& line : log.Lines())
            if (line.level == engine::LogLevel::Error) {
                ++errors;
                EXPECT_NE(line.text.find("\"Missing\""), std::string::npos) << line.text;
            }
        EXPECT_EQ(errors, 1) << "one line when the frame wakes";
        int hidden = 0;
        const double start = engine.GetTime().gameTime;
        popup->Hide([&] { ++hidden; });
        while (!hidden && engine.GetTime().gameTime - start < 2) Tick();
        EXPECT_EQ(hidden, 1);
        EXPECT_NEAR(engine.GetTime().gameTime - start, c.hiddenAfter, gametest::STEP * 1.01);
        EXPECT_FALSE(popup->gameObject().ActiveSelf());
        engine::Object::Destroy(&manager.gameObject());
        Tick();
    }
}

}  // namespace
}  // namespace game::frametest
