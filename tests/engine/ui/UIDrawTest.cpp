/*
 * Builds small UI trees with the fixture's Ui, draws them on the null render device and checks
 * what the device recorded. Submissions() holds the last frame alone, in drawing order, while the
 * counters in Stats() add up over frames until ResetStats. Tweens advance with engine ticks and
 * not with Draw, so the tests that use them tick first and then look at the component or draw
 * again.
 */
#include <cstdint>

#include "engine/render/RenderDevice.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UITweens.hpp"
#include "tests/engine/ui/UIFixture.hpp"

using namespace engine;

namespace {

using UIDrawTest = uitest::UITest;

/// An image whose red channel names it in the device's submissions.
UIImage& Named(GameObject& go, std::uint8_t name) {
    auto& image = go.AddComponent<UIImage>();
    // The device reports colours in 0..255, so dividing by 255 lets the name come back as the same
    // whole number: 7 goes in as 7 / 255 and is read as 7. Names have to stay distinct within a
    // test.
    image.color = {name / 255.0f, 0, 0, 1};
    return image;
}

// Gives one entry per submission, so an image drawn in two parts would appear twice and an
// invisible one not at all.
std::vector<int> DrawnNames(const NullRenderDevice& device) {
    std::vector<int> names;
    for (const auto& s : device.Submissions()) names.push_back(s.firstColor.r);
    return names;
}

TEST_F(UIDrawTest, ParentsDrawBeforeChildrenAndCanvasesBySortingOrder) {
    auto& a = Ui("a", {}, {100, 100});
    Named(a, 1);
    Named(Ui("a1", {}, {50, 50}, &a), 2);
    auto& a2 = Ui("a2", {}, {50, 50}, &a);
    Named(a2, 3);
    Named(Ui("a2x", {}, {20, 20}, &a2), 4);
    Named(Ui("b", {}, {100, 100}), 5);

    auto& top = GameObject::Create("Popup");
    top.AddComponent<Canvas>().sortingOrder = 10;
    Named(Ui("p", {}, {100, 100}, &top), 6);
    auto& low = GameObject::Create("Background");
    low.AddComponent<Canvas>().sortingOrder = -10;
    Named(Ui("bg", {}, {100, 100}, &low), 7);

    // A child with a canvas of its own that overrides sorting draws with its order, not its parent's.
    auto& lifted = Ui("lifted", {}, {30, 30}, &a);
    // Created last under "a", this object would otherwise draw between 4 and 5. With the override
    // it leaves that place and draws at order 20, taking its child along.
    lifted.AddComponent<Canvas>().overrideSorting = true;
    lifted.GetComponent<Canvas>()->sortingOrder = 20;
    Named(lifted, 8);
    Named(Ui("liftedChild", {}, {10, 10}, &lifted), 9);

    Draw();
    // Order -10 gives 7; the fixture's canvas follows depth first with 1 to 5, where 4 precedes 5
    // because a2's subtree is finished before b; then order 10 gives 6, and order 20 gives 8 and
    // 9.
    EXPECT_EQ(DrawnNames(device), (std::vector<int>{7, 1, 2, 3, 4, 5, 6, 8, 9}));

    // Three ways to hide with different reach: an inactive object takes its children along (3 and
    // 4), a disabled image drops only itself (1 goes, 2 stays), and a disabled canvas drops what
    // is under it (6).
    a2.SetActive(false);
    a.GetComponent<UIImage>()->SetEnabled(false);
    top.GetComponent<Canvas>()->SetEnabled(false);
    Draw();
    EXPECT_EQ(DrawnNames(device), (std::vector<int>{7, 2, 5, 8, 9}));
}

TEST_F(UIDrawTest, FillAmountDrawsOnlyTheFilledPart) {
    // A 200 x 100 image centred on the screen: pixels 260..460 x 590..690.
    struct Case {
        const char* what;
        ImageShape shape;
        FillMethod method;
        float amount;
        Rect bounds;  // of everything drawn; w 0 when nothing is
    };
    // Pixel y grows downwards, so a quarter of 100 pixels from the bottom starts at 690 - 25 =
    // 665. The quarter turn covers the top-right quadrant from the centre (360, 640): x 360..460,
    // y 590..640. Thirty per cent of 200 is 60 wide.
    const Case cases[] = {
        {"no fill method ignores the amount", ImageShape::Rect, FillMethod::None, 0.1f, {260, 590, 200, 100}},
        {"half from the left", ImageShape::Rect, FillMethod::Horizontal, 0.5f, {260, 590, 100, 100}},
        {"a quarter from the bottom", ImageShape::Rect, FillMethod::Vertical, 0.25f, {260, 665, 200, 25}},
        {"a quarter turn from the top, clockwise",
         ImageShape::Rect,
         FillMethod::Radial360,
         0.25f,
         {360, 590, 100, 50}},
        {"rounded bar, 30 %", ImageShape::RoundedRect, FillMethod::Horizontal, 0.3f, {260, 590, 60, 100}},
        {"empty", ImageShape::Rect, FillMethod::Horizontal, 0, {}},
        {"not a number counts as empty", ImageShape::Rect, FillMethod::Radial360, NAN, {}},
        {"over full is full", ImageShape::Circle, FillMethod::Radial360, 3, {260, 590, 200, 100}},
    };
    // One image serves all cases; each case writes shape, method and amount, so none depends on
    // the one before.
    auto& image = Named(Ui("bar", {}, {200, 100}), 1);
    image.cornerRadius = 20;
    for (const Case& c : cases) {
        image.shape = c.shape;
        image.fillMethod = c.method;
        image.fillAmount = c.amount;
        Draw();
        const auto& drawn = device.Submissions();
        if (c.bounds.w == 0) {
            EXPECT_TRUE(drawn.empty()) << c.what;
            continue;
        }
        // Stops here when nothing was drawn, since the extremes below would keep their start
        // values and give meaningless bounds.
        ASSERT_FALSE(drawn.empty()) << c.what;
        // The start values are inverted so that the first submission replaces them. The union is
        // compared because a shape may arrive in several submissions.
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        for (const auto& s : drawn) {
            minX = std::min(minX, s.bounds.x);
            minY = std::min(minY, s.bounds.y);
            maxX = std::max(maxX, s.bounds.x + s.bounds.w);
            maxY = std::max(maxY, s.bounds.y + s.bounds.h);
        }
        EXPECT_NEAR(minX, c.bounds.x, 0.5f) << c.what;
        EXPECT_NEAR(minY, c.bounds.y, 0.5f) << c.what;
        EXPECT_NEAR(maxX - minX, c.bounds.w, 0.5f) << c.what;
        EXPECT_NEAR(maxY - minY, c.bounds.h, 0.5f) << c.what;
    }
}

TEST_F(UIDrawTest, RadialFillOfARingDrawsAnArcThatShrinks) {
    auto& image = Named(Ui("ring", {}, {200, 200}), 1);
    image.shape = ImageShape::Ring;
    image.fillMethod = FillMethod::Radial360;
    // The largest possible value, so the full ring passes the first "fewer triangles" check.
    std::uint64_t previous = ~std::uint64_t{0};
    for (float amount : {1.0f, 0.75f, 0.5f, 0.1f}) {
        image.fillAmount = amount;
        // Without the reset the triangle count would include the earlier, fuller rings and could
        // not shrink.
        device.ResetStats();
        Draw();
        ASSERT_EQ(device.Submissions().size(), 1u) << amount;
        EXPECT_LT(device.Stats().triangles, previous) << amount;
        previous = device.Stats().triangles;
    }
    // A tenth of a turn clockwise from the top stays in the top-right part of the ring.
    const Rect b = device.Submissions().front().bounds;
    // The ring is centred on (360, 640) with radius 100. A tenth of a turn is 36 degrees, so the
    // arc starts near x 360, and its lowest point, on the inner edge, lies 0.81 times the inner
    // radius above the centre. That clears 70 for an inner radius of about 87 or more, so a much
    // thicker default ring would fail here.
    EXPECT_GE(b.x, 355.0f);
    EXPECT_LE(b.y + b.h, 640.0f - 70.0f);
}

TEST_F(UIDrawTest, UnchangedTextsAreRasterisedOnceAndFadesDoNotRasteriseAgain) {
    auto& label = Ui("title", {0, 500}, {600, 100}).AddComponent<Text>();
    label.text = "关卡1";
    label.fontSize = 48;
    label.alignment = TextAnchor::MiddleCenter;
    label.outlineColor = Color::Black();
    for (int i = 0; i < 3; ++i) Draw();
    EXPECT_EQ(device.Texts().Rasterisations(), 2u) << "the letters and their outline colour";
    EXPECT_EQ(device.Stats().texts, 3u * 5u) << "four outline copies and the text itself, every frame";

    DOFade(label, 0.2f, 0.1f);
    // Twelve ticks of 1/60 s are 0.2 s, well past the 0.1 s fade, so the alpha has reached its
    // target.
    Tick(12);
    Draw();
    EXPECT_EQ(device.Texts().Rasterisations(), 2u);
    EXPECT_FLOAT_EQ(label.color.a, 0.2f);

    label.text = "关卡2";
    Draw();
    // The count runs over the whole test: two from before plus the new letters and their new
    // outline.
    EXPECT_EQ(device.Texts().Rasterisations(), 4u);
}

TEST_F(UIDrawTest, TextSitsWhereItsAlignmentSays) {
    // A 400 x 200 rectangle centred on the screen (pixels 160..560 x 540..740), font size 40 at scale 1: the
    // null device draws "AB" 40 x 50 pixels.
    struct Case {
        TextAnchor alignment;
        Vec2 topLeft;
    };
    // The centred text starts at 360 - 20 = 340 and 640 - 25 = 615; the lower right one at 560 -
    // 40 = 520 and 740 - 50 = 690.
    const Case cases[] = {
        {TextAnchor::UpperLeft, {160, 540}},  {TextAnchor::MiddleCenter, {340, 615}},
        {TextAnchor::LowerRight, {520, 690}}, {TextAnchor::UpperRight, {520, 540}},
        {TextAnchor::LowerLeft, {160, 690}},
    };
    auto& label = Ui("label", {}, {400, 200}).AddComponent<Text>();
    label.text = "AB";
    label.fontSize = 40;
    for (const Case& c : cases) {
        label.alignment = c.alignment;
        Draw();
        ASSERT_EQ(device.Submissions().size(), 1u);
        const Rect b = device.Submissions().front().bounds;
        EXPECT_NEAR(b.x, c.topLeft.x, 0.5f) << static_cast<int>(c.alignment);
        EXPECT_NEAR(b.y, c.topLeft.y, 0.5f) << static_cast<int>(c.alignment);
        EXPECT_NEAR(b.w, 40, 0.5f);
    }
}

TEST_F(UIDrawTest, TweensDriveImagesAndDieWithThem) {
    auto& go = Ui("bar", {}, {200, 20});
    auto& image = go.AddComponent<UIImage>();
    image.fillMethod = FillMethod::Horizontal;
    image.fillAmount = 0;
    Tween fill = DOFillAmount(image, 1, 0.5f).SetEase(Ease::Linear);
    Tween colour = DOColor(image, {1, 0, 0, 1}, 0.5f).SetEase(Ease::Linear);
    // The target is deliberately not whole: halfway the unsnapped position would be 5.2, which the
    // rounding check below would catch.
    Tween move = DOAnchorPos(*go.GetComponent<RectTransform>(), {10.4f, 0}, 0.5f, true).SetEase(Ease::Linear);
    // Fifteen ticks are 0.25 s, half of each tween. One frame moves a value by about 0.033, so the
    // tolerance of 0.05 allows for being one frame off.
    Tick(15);
    EXPECT_NEAR(image.fillAmount, 0.5f, 0.05f);
    EXPECT_NEAR(image.color.g, 0.5f, 0.05f);
    const Vec2 p = go.GetComponent<RectTransform>()->AnchoredPosition();
    EXPECT_EQ(p.x, std::round(p.x)) << "snapping keeps whole units";
    // From here on only the tween handles may be used; go and image refer to objects that are gone
    // after the ticks.
    Object::Destroy(&go);
    Tick(2);
    EXPECT_FALSE(fill.IsActive());
    EXPECT_FALSE(colour.IsActive());
    EXPECT_FALSE(move.IsActive());
}

}  // namespace
