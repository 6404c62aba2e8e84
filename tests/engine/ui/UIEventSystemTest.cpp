/*
 * Sends pointer events through the engine's input and checks who gets them, the UI or the play
 * field behind it, and what buttons and toggles do in response. Pointer queues one event and
 * ticks, so each phase of a gesture arrives in a frame of its own. The phase that matters most is
 * the press: whoever takes it keeps the rest of that pointer's gesture. Results are read from
 * clicks, from field.seen and from the number of captured pointers.
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/UIImage.hpp"
#include "tests/engine/ui/UIFixture.hpp"

using namespace engine;
using uitest::PlayField;

namespace {

// A 200 x 100 button in the middle of the screen (pixels 260..460 x 590..690) over a play field that takes
// every press the UI leaves.
class UIEventSystemTest : public uitest::UITest {
protected:
    // The base class has already made the engine and the canvas, which both the play field and Ui
    // need.
    UIEventSystemTest() : field(engine) {
        auto& go = Ui("btn_Play", {0, 0}, {200, 100});
        image = &go.AddComponent<UIImage>();
        button = &go.AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
    }

    PlayField field;
    UIImage* image = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

// ON is the button's centre; OFF lies 310 pixels below its lower edge at 690. Canvas and screen
// are both 720 x 1280, so canvas units equal pixels.
constexpr Vec2 ON{360, 640};
constexpr Vec2 OFF{360, 1000};

TEST_F(UIEventSystemTest, PressAndReleaseOnAButtonClickItAndNeverReachThePlayField) {
    Tap(ON);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(field.seen.empty());
    // The release ends the capture; a pointer left behind would show up here.
    EXPECT_EQ(ui.Events().CapturedPointers(), 0);
}

TEST_F(UIEventSystemTest, PressesAwayFromTheUiFallThroughWithTheirWholeGesture) {
    Pointer(PointerPhase::Down, OFF);
    Pointer(PointerPhase::Move, ON);  // dragging over the button later does not hand it to the UI
    Pointer(PointerPhase::Up, ON);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(field.seen,
              (std::vector<PointerPhase>{PointerPhase::Down, PointerPhase::Move, PointerPhase::Up}));
}

TEST_F(UIEventSystemTest, WhatTakesAPressDependsOnTheButtonsState) {
    struct Case {
        const char* what;
        bool active, interactable, raycastTarget;
        int clicks;
        bool playFieldSeesIt;
    };
    const Case cases[] = {
        {"hidden: never takes the pointer", false, true, true, 0, true},
        {"not interactable: swallows without a click", true, false, true, 0, false},
        {"image not a raycast target: nothing to press", true, true, false, 0, true},
        {"ready", true, true, true, 1, false},
    };
    // Every case sets all three switches and clears both records, which also brings the button
    // back after the hidden case.
    for (const Case& c : cases) {
        button->gameObject().SetActive(c.active);
        button->interactable = c.interactable;
        image->raycastTarget = c.raycastTarget;
        clicks = 0;
        field.seen.clear();
        Tap(ON);
        EXPECT_EQ(clicks, c.clicks) << c.what;
        EXPECT_EQ(!field.seen.empty(), c.playFieldSeesIt) << c.what;
    }
}

TEST_F(UIEventSystemTest, ReleaseOffTheButtonDoesNotClickButComingBackDoes) {
    Pointer(PointerPhase::Down, ON);
    EXPECT_TRUE(button->IsPressed());
    Pointer(PointerPhase::Move, OFF);
    EXPECT_FALSE(button->IsPressed()) << "the pressed look follows the finger";
    Pointer(PointerPhase::Up, OFF);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(field.seen.empty()) << "the gesture stays with the UI";

    Pointer(PointerPhase::Down, ON);
    Pointer(PointerPhase::Move, OFF);
    // (410, 640) is still inside 260..460 but not where the press began: what counts is that the
    // release is over the button, not that the pointer kept still.
    Pointer(PointerPhase::Move, ON + Vec2{50, 0});
    Pointer(PointerPhase::Up, ON + Vec2{50, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIEventSystemTest, PressedLookTintsOrScalesWhileHeld) {
    Pointer(PointerPhase::Down, ON);
    EXPECT_EQ(image->DrawColor(), button->pressedColor);
    Pointer(PointerPhase::Up, ON);
    EXPECT_EQ(image->DrawColor(), button->normalColor);
    button->interactable = false;
    // Changing interactable sends no event and no frame runs in between, so the layout is run by
    // hand before the colour is read.
    ui.Layout();
    EXPECT_EQ(image->DrawColor(), button->disabledColor);

    button->interactable = true;
    button->transition = SelectableTransition::Scale;
    Pointer(PointerPhase::Down, ON);
    Draw();
    ASSERT_FALSE(device.Submissions().empty());
    // The last submission is the button's image, the only thing on the canvas. In Scale mode the
    // size alone shows the press, so the colour has to be plain white.
    EXPECT_NEAR(device.Submissions().back().bounds.w, 200 * button->pressedScale, 1e-3f);
    EXPECT_EQ(image->DrawColor(), Color::White());
    Pointer(PointerPhase::Up, ON);
    Draw();
    EXPECT_NEAR(device.Submissions().back().bounds.w, 200, 1e-3f);
}

TEST_F(UIEventSystemTest, TheTopmostCanvasTakesThePress) {
    // A second canvas with a full-screen panel; which one is on top decides who gets the press.
    auto& other = GameObject::Create("Overlay");
    auto& overlay = other.AddComponent<Canvas>();
    auto& panel = Ui("panel", {}, {720, 1280}, &other);
    auto& panelButton = panel.AddComponent<Button>();
    // Here the image is added after the button, the reverse of the fixture, and the button must
    // still take presses through it.
    panel.AddComponent<UIImage>();
    int panelClicks = 0;
    panelButton.onClick.AddListener([&] { ++panelClicks; });
    // The fixture's canvas keeps its default order, which lies between the two: -1 puts the panel
    // beneath the button, 1 above it.
    for (int order : {-1, 1}) {
        overlay.sortingOrder = order;
        clicks = panelClicks = 0;
        Tap(ON);
        EXPECT_EQ(clicks, order < 0 ? 1 : 0) << order;
        EXPECT_EQ(panelClicks, order < 0 ? 0 : 1) << order;
    }
    // Within a canvas, later siblings are on top.
    overlay.sortingOrder = -1;
    // Created after the button on the same canvas and large enough to cover it. It has no Button,
    // so the press ends there and is not passed down to the one below.
    auto& cover = Ui("cover", {}, {300, 300});
    cover.AddComponent<UIImage>();
    clicks = 0;
    Tap(ON);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(field.seen.empty()) << "a plain image over the play field blocks it";
}

TEST_F(UIEventSystemTest, LabelsOnAButtonLeaveThePressToIt) {
    // The label covers ON and is drawn over the button's image, yet the click has to reach its
    // parent.
    auto& label = Ui("label", {}, {180, 80}, &button->gameObject());
    label.AddComponent<Text>().text = "开始";
    Tap(ON);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIEventSystemTest, EachPointerIsRoutedOnItsOwn) {
    Pointer(PointerPhase::Down, ON, 0);
    Pointer(PointerPhase::Down, OFF, 1);
    Pointer(PointerPhase::Up, OFF, 1);
    // Only pointer 0 is captured; pointer 1 was pressed off the UI, and its two events are all the
    // play field sees at the end.
    EXPECT_EQ(ui.Events().CapturedPointers(), 1);
    Pointer(PointerPhase::Up, ON, 0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(field.seen, (std::vector<PointerPhase>{PointerPhase::Down, PointerPhase::Up}));
}

TEST_F(UIEventSystemTest, AButtonGoneDuringThePressNeitherClicksNorBreaks) {
    Pointer(PointerPhase::Down, ON);
    Object::Destroy(&button->gameObject());
    // Lets the destruction go through before the release. Afterwards button and image must not be
    // used, and the release still belongs to the UI although its taker is gone.
    Tick();
    Pointer(PointerPhase::Up, ON);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(field.seen.empty());
}

TEST_F(UIEventSystemTest, ListenersMayRemoveThemselvesAndHideTheButton) {
    int second = 0;
    int self = 0;
    // The listener needs its own id, which is known only once AddListener returns. Capturing self
    // by reference lets it read the id at click time; a copy would still hold 0.
    self = button->onClick.AddListener([&] {
        button->onClick.RemoveListener(self);
        button->gameObject().SetActive(false);
    });
    button->onClick.AddListener([&] { ++second; });
    Tap(ON);
    EXPECT_EQ(clicks, 1);
    // The listener after the removed one still runs in the same click, even though the button is
    // hidden by then.
    EXPECT_EQ(second, 1);
    // Three were added, the fixture's, the one that removed itself and the counter, so two remain.
    EXPECT_EQ(button->onClick.ListenerCount(), 2);
    EXPECT_FALSE(button->Click()) << "hidden buttons do not click, not even from scripts";
}

TEST_F(UIEventSystemTest, ToggleFlipsAndShowsItsMark) {
    auto& box = Ui("check", {0, -300}, {80, 80});
    box.AddComponent<UIImage>();
    auto& mark = Ui("mark", {}, {60, 60}, &box).AddComponent<UIImage>();
    auto& toggle = box.AddComponent<Toggle>();
    toggle.graphic = Ref<Graphic>(&mark);
    // Starts from off, so the first tap turns the toggle on and the second off again.
    toggle.SetIsOnWithoutNotify(false);
    std::vector<bool> heard;
    toggle.onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    // Canvas y points up and pixel y down, so an offset of -300 lies at 640 + 300 = 940. The mark
    // covers this point too, and the tap must still reach the toggle on its parent.
    const Vec2 at{360, 940};
    Tap(at);
    Tap(at);
    toggle.SetIsOn(false);  // no change: nothing to hear
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(mark.Enabled());
    Tap(at);
    EXPECT_TRUE(mark.Enabled());
}

TEST_F(UIEventSystemTest, ClickByNameTapsTheTopmostVisibleButtonOfThatName) {
    Vec2 centre;
    ASSERT_TRUE(ScreenCenterOf(button->gameObject(), centre));
    EXPECT_EQ(centre, ON);

    // Another frame with a button of the same name on top; while it is hidden the first one is meant.
    auto& popup = Ui("popup", {0, 300}, {400, 400});
    popup.AddComponent<UIImage>();
    // Offsets add up through the parent: 300 - 100 = 200 above the centre, pixel y 440. The popup
    // spans y 140..540, so it does not cover the first button.
    auto& home = Ui("btn_Play", {0, -100}, {100, 100}, &popup);
    home.AddComponent<UIImage>();
    int popupClicks = 0;
    home.AddComponent<Button>().onClick.AddListener([&] { ++popupClicks; });
    EXPECT_EQ(ui.FindButton("btn_Play"), home.GetComponent<Button>());
    ASSERT_TRUE(ui.ClickByName("btn_Play"));
    // The click is delivered by the frame, not by the call; true only says that a button was
    // found.
    Tick();
    EXPECT_EQ(popupClicks, 1);
    EXPECT_EQ(clicks, 0);

    // Hiding the parent is enough: the inner button has no screen position any more and the name
    // falls back to the first one.
    popup.SetActive(false);
    EXPECT_FALSE(ScreenCenterOf(home, centre));
    ASSERT_TRUE(ui.ClickByName("btn_Play"));
    Tick();
    EXPECT_EQ(clicks, 1);

    std::string error;
    EXPECT_FALSE(ui.ClickByName("btn_None", &error));
    EXPECT_NE(error.find("btn_None"), std::string::npos);
}

}  // namespace
