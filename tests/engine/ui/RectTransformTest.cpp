#include <array>

#include "engine/tween/TransformTweens.hpp"
#include "engine/ui/UITweens.hpp"
#include "tests/engine/ui/UIFixture.hpp"

using namespace engine;

namespace {

using RectTransformTest = uitest::UITest;

void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.w, expected.w, 1e-3f) << what;
    EXPECT_NEAR(actual.h, expected.h, 1e-3f) << what;
}

// The parent is a 400 x 200 panel in the middle of a 720 x 1280 screen at scale 1: screen x 160..560, y
// 540..740.
TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangleInItsParent) {
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Vec2 local;     // the transform's local position: the pivot in the parent's space
        Rect onScreen;  // pixels, y down
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {0, 0}, {310, 615, 100, 50}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -20}, {-190, 80}, {170, 560, 100, 50}},
        {"bottom-right corner",
         {1, 0},
         {1, 0},
         {1, 0},
         {100, 50},
         {-10, 20},
         {190, -80},
         {450, 670, 100, 50}},
        {"pivot at the lower left",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {0, 0},
         {0, 0},
         {360, 590, 100, 50}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-20, -40},
         {0, 0},
         {0, 0},
         {170, 560, 380, 160}},
        {"stretched across",
         {0, 0.5f},
         {1, 0.5f},
         {0.5f, 0.5f},
         {0, 30},
         {0, 50},
         {0, 50},
         {160, 575, 400, 30}},
        {"stretched, pivot at a corner",
         {0, 0},
         {1, 1},
         {0, 0},
         {0, 0},
         {0, 0},
         {-200, -100},
         {160, 540, 400, 200}},
    };
    auto& panel = Ui("panel", {0, 0}, {400, 200});
    for (const Case& c : cases) {
        auto& go = Ui(c.what, {}, {}, &panel);
        auto& rect = *go.GetComponent<RectTransform>();
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.sizeDelta);
        rect.SetAnchoredPosition(c.anchored);
        EXPECT_TRUE(NearlyEqual(go.transform().LocalPosition(), Vec3(c.local))) << c.what;
        ExpectRect(rect.ScreenRect(), c.onScreen, c.what);
        // The world position of a UI object is where its pivot is on the screen.
        const Rect& s = c.onScreen;
        const Vec3 pivotOnScreen{s.x + s.w * c.pivot.x, s.y + s.h * (1 - c.pivot.y), 0};
        EXPECT_TRUE(NearlyEqual(go.transform().Position(), pivotOnScreen, 1e-3f)) << c.what;
        EXPECT_TRUE(NearlyEqual(Vec3(rect.AnchoredPosition()), Vec3(c.anchored))) << c.what;
    }
}

TEST_F(RectTransformTest, NestedRectanglesFollowTheirParentsScaleAndSize) {
    // A panel stretched over the canvas with 20-unit margins, a 200 x 100 box in its top-right corner scaled
    // by two, and a bar stretched along the box's bottom.
    auto& panel = Ui("panel", {}, {});
    auto& panelRect = *panel.GetComponent<RectTransform>();
    panelRect.SetAnchors({0, 0}, {1, 1});
    panelRect.SetOffsetMin({20, 20});
    panelRect.SetOffsetMax({-20, -20});
    auto& box = Ui("box", {}, {200, 100}, &panel);
    auto& boxRect = *box.GetComponent<RectTransform>();
    boxRect.SetAnchors({1, 1}, {1, 1});
    boxRect.SetPivot({1, 1});
    boxRect.SetAnchoredPosition({0, 0});
    box.transform().SetLocalScale({2, 2, 1});
    auto& bar = Ui("bar", {}, {}, &box);
    auto& barRect = *bar.GetComponent<RectTransform>();
    barRect.SetAnchors({0, 0}, {1, 0});
    barRect.SetPivot({0.5f, 0});
    barRect.SetSizeDelta({-10, 20});

    ExpectRect(panelRect.ScreenRect(), {20, 20, 680, 1240}, "panel");
    ExpectRect(boxRect.ScreenRect(), {300, 20, 400, 200}, "box: its top-right corner stays put as it scales");
    ExpectRect(barRect.ScreenRect(), {310, 180, 380, 40}, "bar: 190 x 20 units at the box's bottom, doubled");

    // The screen grows to 1080 x 1920 (scale 1.5): everything follows at the next layout.
    ui.SetScreenSize({1080, 1920});
    ui.Layout();
    ExpectRect(panelRect.ScreenRect(), {30, 30, 1020, 1860}, "panel at 1.5");
    ExpectRect(barRect.ScreenRect(), {465, 270, 570, 60}, "bar at 1.5");
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    auto& go = Ui("label", {10, 20}, {100, 40});
    auto& rect = *go.GetComponent<RectTransform>();
    go.transform().SetLocalPosition({50, 60, 0});
    EXPECT_TRUE(NearlyEqual(Vec3(rect.AnchoredPosition()), Vec3(50, 60)))
        << "local moves count as anchored moves";

    go.transform().SetPosition({360, 340, 0});  // a world (screen) position: 300 pixels above the centre
    EXPECT_TRUE(NearlyEqual(Vec3(rect.AnchoredPosition()), Vec3(0, 300)));

    // Anchors move the object but keep its anchored position.
    rect.SetAnchors({0, 0}, {0, 0});
    EXPECT_TRUE(NearlyEqual(Vec3(rect.AnchoredPosition()), Vec3(0, 300)));
    EXPECT_TRUE(NearlyEqual(go.transform().Position(), Vec3(0, 980, 0)));

    // A tween of the local position and one of the anchored position agree on where the object is.
    DOLocalMove(go.transform(), {-360 + 40, -640 + 80, 0}, 0.1f);
    Tick(10);
    EXPECT_TRUE(NearlyEqual(Vec3(rect.AnchoredPosition()), Vec3(40, 80), 1e-3f));
    DOAnchorPos(rect, {100, 100}, 0.1f);
    Tick(10);
    EXPECT_TRUE(NearlyEqual(go.transform().LocalPosition(), Vec3(-260, -540), 1e-3f));
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsIgnoresTheParentsSize) {
    auto& panel = Ui("panel", {}, {400, 200});
    auto& go = Ui("fill", {}, {}, &panel);
    auto& rect = *go.GetComponent<RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 100);
    rect.SetSizeWithCurrentAnchors(RectAxis::Vertical, 30);
    EXPECT_EQ(rect.GetRect().size, Vec2(100, 30));
    EXPECT_EQ(rect.SizeDelta(), Vec2(-300, -170));
    EXPECT_EQ(rect.OffsetMin(), Vec2(150, 85));
    EXPECT_EQ(rect.OffsetMax(), Vec2(-150, -85));
}

TEST_F(RectTransformTest, WorldCornersRotateWithTheObject) {
    auto& go = Ui("needle", {0, 0}, {100, 20});
    go.transform().SetLocalEulerAngles({0, 0, 90});  // a quarter turn counter-clockwise
    std::array<Vec3, 4> corners;
    go.GetComponent<RectTransform>()->GetWorldCorners(corners);
    // Bottom-left (-50, -10) turns to (10, -50): right of the centre and, y down on the screen, below it.
    EXPECT_TRUE(NearlyEqual(corners[0], Vec3(370, 690, 0), 1e-3f));
    EXPECT_TRUE(NearlyEqual(corners[2], Vec3(350, 590, 0), 1e-3f));
}

}  // namespace
