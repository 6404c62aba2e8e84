// What the script interface's "ui" reads: the buttons a tap would press and the texts on the screen, the
// topmost screen first.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/AuthoredValues.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIComponents.hpp"
#include "engine/ui/UISystem.hpp"
#include "game/GameState.hpp"
#include "tests/game/ui/FrameFixture.hpp"

namespace game::frametest {
namespace {

using Names = std::vector<std::string>;

// Builds a main frame and a popup from inline templates under one manager, on a screen of fixed
// size, so that what can be pressed or seen follows from the positions written below.
class VisibleUiTest : public FrameTest {
protected:
    // The engine member belongs to a base class and is therefore constructed before ui, which
    // takes it here. The screen size is set before any frame is built, since the frames stretch
    // over the whole screen.
    VisibleUiTest() : ui(engine) { ui.SetScreenSize({720, 1280}); }

    void SetUp() override {
        engine::Resources& assets = engine.Assets();
        engine::RegisterUIComponents(assets);
        // Registers a full-screen frame under the given name: type is spliced in as its second
        // component and children as the contents of its child array, so children must be
        // comma-separated JSON objects without the outer brackets. Frames start inactive and
        // appear only once the manager opens them.
        auto frame = [&assets](const char* name, const char* type, const char* children) {
            assets.RegisterTemplate(
                name,
                [&assets](engine::GameObject& go, const engine::AuthoredValues& values) {
                    assets.BuildFromValues(go, values);
                },
                engine::AuthoredValues::Parse(std::string(R"({"active": false, "components": [
                    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                    {"type": ")") + type + R"("}], "children": [)" +
                                              children + "]}"));
        };
        // The main screen: a button, one beyond the screen's edge, one not interactable, a label.
        frame("Frames/TestMain", "MainFrame", R"(
            {"name": "btn_Play", "components": [{"type": "RectTransform", "anchoredPosition": [0, -300]},
                {"type": "Image"}, {"type": "Button"}]},
            {"name": "btn_Away", "components": [{"type": "RectTransform", "anchoredPosition": [-600, 0]},
                {"type": "Image"}, {"type": "Button"}]},
            {"name": "btn_Off", "components": [{"type": "RectTransform", "anchoredPosition": [0, 300]},
                {"type": "Image"}, {"type": "Button", "interactable": false}]},
            {"name": "Title", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "Castle"}]},
            {"name": "Empty", "components": [{"type": "RectTransform"}, {"type": "Text", "text": ""}]})");
        // A popup: a dim over the whole screen that takes the presses, its own button and label.
        frame("Frames/TestPopup", "PopupFrame", R"(
            {"name": "Dim", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                "sizeDelta": [0, 0]}, {"type": "Image", "color": "#00000080"}]},
            {"name": "btn_Close", "components": [{"type": "RectTransform", "anchoredPosition": [0, 200]},
                {"type": "Image"}, {"type": "Button"}]},
            {"name": "Question", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "Sure?"}]})");
        // The first template is the main frame, the list holds the popups that can be pushed. On
        // the 720 wide screen btn_Away, 600 to the left of the centre, lies 240 beyond the edge.
        manager =
            &MakeManager(assets.LoadTemplate("Frames/TestMain"), {assets.LoadTemplate("Frames/TestPopup")});
        // The frames are drawn under this canvas; its order is what the separate line in the test
        // is later compared with.
        manager->gameObject().AddComponent<engine::Canvas>();
    }

    engine::UISystem ui;
    // Set by SetUp and not owned here.
    FrameManager* manager = nullptr;
};

// Reads the screen three times: main frame alone, popup over it, then the popup gone and a line on
// a higher canvas. Buttons are filtered by whether a press would reach them, texts only by whether
// they are on the screen, so the two lists differ while the popup is up.
TEST_F(VisibleUiTest, ThePopupOnTopTakesThePressesAndComesFirst) {
    Tick();
    VisibleUi seen = ReadVisibleUi(ui);
    EXPECT_EQ(seen.buttons, Names{"btn_Play"}) << "not beyond the edge, not when it cannot be pressed";
    // The label named Empty is active too, but its text is blank and so it is left out.
    EXPECT_EQ(seen.texts, Names{"Castle"});

    // The dim has an Image and no Button: it takes the presses without being listed as a button
    // itself, and as it is half transparent the text below still counts as seen.
    PopupFrame* popup = manager->Push<PopupFrame>();
    ASSERT_NE(popup, nullptr);
    Tick();
    seen = ReadVisibleUi(ui);
    EXPECT_EQ(seen.buttons, Names{"btn_Close"}) << "the main screen's button lies under the dim";
    EXPECT_EQ(seen.texts, (Names{"Sure?", "Castle"})) << "both are on the screen, the top one first";

    // A line of its own canvas above the frames, as the notice line is.
    engine::GameObject& line = engine::GameObject::Create("Line");
    // The order must be above that of the manager's canvas, because the texts are listed from the
    // topmost canvas down. The line stands outside the manager, so it shows that the reading is
    // not limited to frames.
    line.AddComponent<engine::Canvas>().sortingOrder = 20;
    engine::GameObject& label = engine::GameObject::Create("Label", &line.transform());
    label.AddComponent<engine::RectTransform>();
    label.AddComponent<engine::Text>().text = "Locked!";
    popup->Hide(nullptr, true);
    Tick();
    seen = ReadVisibleUi(ui);
    // With the dim gone presses reach the main frame again, and the added line, which has only a
    // text, does not keep them from btn_Play.
    EXPECT_EQ(seen.buttons, Names{"btn_Play"});
    EXPECT_EQ(seen.texts, (Names{"Locked!", "Castle"}));
}

}  // namespace
}  // namespace game::frametest
