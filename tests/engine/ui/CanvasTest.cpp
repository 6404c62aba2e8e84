/*
 * Checks how a root canvas turns a screen size in pixels into a scale factor and a size in canvas
 * units, and how rectangles laid out under it follow. The first test drives the canvas directly
 * through its screen size, while the others go through the UI system, set the screen and run a
 * layout before reading pixel boxes. The expected numbers rest on a reference of 720 x 1280.
 */
#include <cmath>

#include "tests/engine/ui/UIFixture.hpp"

using namespace engine;

namespace {

using CanvasTest = uitest::UITest;

TEST_F(CanvasTest, ScalesTheReferenceToPortraitAndLandscapeScreens) {
    struct Case {
        Vec2 screen;
        ScreenMatchMode mode;
        float match;
        float scale;
        Vec2 size;  // canvas units
    };
    // Expand takes the smaller of width / 720 and height / 1280, so 1280 x 720 gives min(1.778,
    // 0.5625) = 0.5625 and a width of 1280 / 0.5625 = 2275.56 units. The match mode blends the two
    // ratios geometrically: at 0.5 it gives sqrt(1.778 * 0.5625) = 1, where a linear average would
    // give 1.17. Zero or NaN sizes fall back to scale 1 and the reference size.
    const Case cases[] = {
        {{720, 1280}, ScreenMatchMode::Expand, 0, 1, {720, 1280}},
        {{1080, 1920}, ScreenMatchMode::Expand, 0, 1.5f, {720, 1280}},
        {{1080, 2400},
         ScreenMatchMode::Expand,
         0,
         1.5f,
         {720, 1600}},  // a tall phone: more room below and above
        {{1280, 720}, ScreenMatchMode::Expand, 0, 0.5625f, {2275.5556f, 1280}},  // landscape: the height fits
        {{1440, 1280}, ScreenMatchMode::Expand, 0, 1, {1440, 1280}},
        {{1280, 720}, ScreenMatchMode::MatchWidthOrHeight, 0, 1.7777778f, {720, 405}},
        {{1280, 720}, ScreenMatchMode::MatchWidthOrHeight, 1, 0.5625f, {2275.5556f, 1280}},
        {{1280, 720}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1, {1280, 720}},
        {{1280, 720}, ScreenMatchMode::MatchWidthOrHeight, 7, 0.5625f, {2275.5556f, 1280}},  // clamped to 1
        {{0, 0}, ScreenMatchMode::Expand, 0, 1, {720, 1280}},  // a minimised window keeps sane numbers
        {{NAN, 900}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1, {720, 1280}},
    };
    for (const Case& c : cases) {
        // One canvas serves the whole table, so each pass sets mode, match and screen again before
        // applying them. Otherwise a case would inherit values from the one before.
        canvas->screenMatchMode = c.mode;
        canvas->matchWidthOrHeight = c.match;
        canvas->SetScreenSize(c.screen);
        canvas->ApplyScreen();
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(canvas->Size().x, c.size.x, 1e-2f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(canvas->Size().y, c.size.y, 1e-2f) << c.screen.x << "x" << c.screen.y;
        // A NaN from the screen size would otherwise spread into the transform and everything
        // placed under it.
        EXPECT_TRUE(std::isfinite(canvas->transform().Position().x));
    }
}

TEST_F(CanvasTest, LandscapeWindowShowsTheWholeReferenceCentred) {
    // A reference-sized panel in the middle and a bar stretched along the top edge.
    auto& page = Ui("page", {0, 0}, {720, 1280});
    auto& bar = Ui("bar", {}, {});
    auto& barRect = *bar.GetComponent<RectTransform>();
    barRect.SetAnchors({0, 1}, {1, 1});
    barRect.SetPivot({0.5f, 1});
    // On a stretched axis the size delta is added to the parent's width, so 0 means exactly as
    // wide as the canvas.
    barRect.SetSizeDelta({0, 100});
    ui.SetScreenSize({1280, 720});
    ui.Layout();

    const Rect pageBox = page.GetComponent<RectTransform>()->ScreenRect();
    // At scale 0.5625 the page is 720 * 0.5625 = 405 pixels wide, which leaves (1280 - 405) / 2 =
    // 437.5 on either side.
    EXPECT_NEAR(pageBox.x, 437.5f, 1e-3f);
    EXPECT_NEAR(pageBox.y, 0, 1e-3f);
    EXPECT_NEAR(pageBox.w, 405, 1e-3f);
    EXPECT_NEAR(pageBox.h, 720, 1e-3f);
    const Rect barBox = barRect.ScreenRect();
    EXPECT_NEAR(barBox.x, 0, 1e-3f);
    EXPECT_NEAR(barBox.w, 1280, 1e-3f) << "stretched UI spans the whole window";
    EXPECT_NEAR(barBox.h, 56.25f, 1e-3f);
}

TEST_F(CanvasTest, NestedCanvasUsesTheRootsScale) {
    auto& panel = Ui("panel", {100, 0}, {200, 200});
    auto& nested = panel.AddComponent<Canvas>();
    // Sorting on its own does not make the canvas a root: scale and layout still come from the
    // outer one.
    nested.overrideSorting = true;
    ui.SetScreenSize({1080, 1920});
    ui.Layout();
    EXPECT_FALSE(nested.IsRootCanvas());
    EXPECT_EQ(&nested.RootCanvas(), canvas);
    EXPECT_FLOAT_EQ(nested.ScaleFactor(), 1.5f);
    // It is laid out like any other rectangle, not stretched over the screen.
    const Rect box = panel.GetComponent<RectTransform>()->ScreenRect();
    // Screen centre 540, plus the offset 100 * 1.5, minus half the width of 200 * 1.5.
    EXPECT_NEAR(box.x, 540 + 150 - 150, 1e-3f);
    EXPECT_NEAR(box.w, 300, 1e-3f);
}

}  // namespace
