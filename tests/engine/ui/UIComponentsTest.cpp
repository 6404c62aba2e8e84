/*
 * Builds a small settings screen from a JSON template and checks the resulting widgets from parsed
 * values through layout to input. The template is built under the fixture's canvas inside a
 * construction scope, and the widgets are inspected once that scope has closed. The test then
 * clicks the close button by name and taps the sound toggle by position to show that the authored
 * parts are wired together.
 */
#include "engine/object/AuthoredValues.hpp"
#include "engine/object/Resources.hpp"
#include "engine/platform/Log.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/UIImage.hpp"
#include "tests/engine/ui/UIFixture.hpp"

using namespace engine;

namespace {

using UIComponentsTest = uitest::UITest;

// Some entries are deliberately odd. "Hexagon" is no known shape and must produce a warning, the
// text carries a "shape" key that its type does not use, and the toggle's "graphic" names a child
// that is listed after the toggle itself.
constexpr const char* SCREEN = R"({
  "name": "SettingFrame",
  "components": [
    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [20, 40], "offsetMax": [-20, -40]},
    {"type": "Image", "color": "#20304080", "shape": "RoundedRect", "cornerRadius": 16}
  ],
  "children": [
    {"name": "btn_Close", "components": [
      {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "sizeDelta": [80, 80],
       "anchoredPosition": [-10, -10], "scale": 1.5},
      {"type": "Image", "color": [1, 0, 0], "fillMethod": "Radial360", "fillAmount": 0.5},
      {"type": "Button", "transition": "Scale", "pressedScale": 0.8}
    ], "children": [
      {"name": "txt", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Text", "text": "关闭", "fontSize": 30, "alignment": "MiddleCenter", "outlineColor": [0, 0, 0, 1],
         "shape": "ignored", "wrap": false}
      ]}
    ]},
    {"name": "btnSound", "components": [
      {"type": "RectTransform", "sizeDelta": [100, 100]},
      {"type": "Image", "shape": "Hexagon"},
      {"type": "Toggle", "isOn": false, "graphic": "on"}
    ], "children": [
      {"name": "on", "components": [{"type": "RectTransform"}, {"type": "Image", "shape": "Circle"}]}
    ]}
  ]
})";

TEST_F(UIComponentsTest, ScreensAuthoredAsTemplatesBuildTheirWidgets) {
    // Capturing has to start before the build, as the warning is logged while the template is
    // read.
    LogCapture log;
    GameObject* frame = nullptr;
    {
        // The scope ends before the first check, so references between objects, such as the
        // toggle's graphic, are looked at only after the whole tree exists.
        ConstructionScope scope;
        frame = &GameObject::Create("frame", &canvas->gameObject().transform());
        engine.Assets().BuildFromValues(*frame, AuthoredValues::Parse(SCREEN));
    }
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "unknown shape \"Hexagon\" on btnSound"));

    const Rect box = frame->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_EQ(box.x, 20);
    EXPECT_EQ(box.y, 40);
    // The offsets take 20 units off each side and 40 off top and bottom: 720 - 40 = 680 and 1280 -
    // 80 = 1200 at scale 1.
    EXPECT_EQ(box.w, 680);
    EXPECT_EQ(box.h, 1200);
    const auto* panel = frame->GetComponent<UIImage>();
    ASSERT_TRUE(panel);
    // Hex colours are read as red, green, blue, alpha, so the third pair is blue and the fourth
    // alpha.
    EXPECT_NEAR(panel->color.b, 0x40 / 255.0f, 1e-6f);
    EXPECT_NEAR(panel->color.a, 0x80 / 255.0f, 1e-6f);
    EXPECT_EQ(panel->shape, ImageShape::RoundedRect);

    auto& close = frame->transform().Find("btn_Close")->gameObject();
    const Rect closeBox = close.GetComponent<RectTransform>()->ScreenRect();
    // The frame's right edge is 700. The margin of 10 is not scaled by the button's own 1.5, and
    // the pivot in the top-right corner makes it grow left and down, so its left edge is 570.
    EXPECT_EQ(closeBox.x, 700 - 10 - 120);
    EXPECT_EQ(closeBox.w, 120) << "80 units scaled by 1.5";
    EXPECT_EQ(close.GetComponent<UIImage>()->fillMethod, FillMethod::Radial360);
    EXPECT_EQ(close.GetComponent<Button>()->transition, SelectableTransition::Scale);
    const auto* label = frame->transform().Find("btn_Close/txt")->gameObject().GetComponent<Text>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text, "关闭");
    EXPECT_EQ(label->alignment, TextAnchor::MiddleCenter);
    EXPECT_FALSE(label->wrap);
    EXPECT_TRUE(label->outlineColor.has_value());

    int closes = 0;
    close.GetComponent<Button>()->onClick.AddListener([&] { ++closes; });
    ASSERT_TRUE(ui.ClickByName("btn_Close"));
    // The count is read after a full tick, so a click handled during the next frame is included.
    Tick();
    EXPECT_EQ(closes, 1);

    auto* sound = frame->transform().Find("btnSound")->gameObject().GetComponent<Toggle>();
    ASSERT_TRUE(sound);
    EXPECT_FALSE(sound->IsOn());
    ASSERT_TRUE(sound->graphic) << "the authored path found the check mark once the template was built";
    // The check mark's image starts disabled because the toggle was authored as off.
    EXPECT_FALSE(sound->graphic->Enabled());
    // The toggle has no authored anchors or position, so it sits in the middle of the frame: 20 +
    // 680 / 2 = 360 and 40 + 1200 / 2 = 640.
    Tap({360, 640});
    EXPECT_TRUE(sound->IsOn());
    EXPECT_TRUE(sound->graphic->Enabled());
}

}  // namespace
