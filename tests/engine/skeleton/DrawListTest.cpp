/*
 * Checks how a posed skeleton becomes a flat list of shapes in world coordinates, ready to draw.
 * The tests pass one small skeleton, a matrix and an item vector to BuildSkeletonDrawList, then
 * compare geometry, order and colours. Calling it again with the same vector is part of the
 * contract tested here, since items and their point buffers are meant to be reused from frame to
 * frame.
 */
#include <algorithm>
#include <vector>

#include "engine/skeleton/Skeleton.hpp"
#include "engine/skeleton/SkeletonDrawList.hpp"
#include "tests/engine/skeleton/SkeletonTestData.hpp"

using namespace engine;

namespace {

// The root sits at (1, 0) and bone b at (3, 0), turned 90 degrees. The square and the line give
// two items each for fill and outline, the disc has no outline and gives one, and the last slot
// shows nothing: five in all.
constexpr const char* SHAPES = R"({
  "bones": [{"name": "root", "x": 1}, {"name": "b", "parent": "root", "x": 2, "rotation": 90}],
  "slots": [{"name": "back", "bone": "root", "attachment": "sq", "color": "ff000080"},
            {"name": "front", "bone": "b", "attachment": "dot"},
            {"name": "stick", "bone": "root", "attachment": "ln"},
            {"name": "empty", "bone": "root"}],
  "skins": {"default": {
    "back": {"sq": {"type": "polygon", "points": [0, 0, 1, 0, 1, 1, 0, 1], "fill": "808080",
                    "outline": "000000", "outlineWidth": 0.1}},
    "front": {"dot": {"type": "circle", "x": 1, "radius": 0.5, "fill": "00ff00"}},
    "stick": {"ln": {"type": "line", "points": [0, 0, 0, 2], "width": 0.2, "fill": "0000ff",
                     "outline": "ffffff", "outlineWidth": 0.05}}
  }}
})";

// Skeleton space to world: scale 2, then 10 to the right.
constexpr Matrix2D TO_WORLD{2, 0, 0, 2, 10, 0};

class SkeletonDrawListTest : public ::testing::Test {
protected:
    SkeletonDataPtr data = skeletontest::Parse(SHAPES);
    Skeleton skeleton{data};
    std::vector<SkeletonDrawItem> items;
};

// Allows a small error, because positions pass through a rotation and two changes of coordinates.
bool Near(Vec2 a, Vec2 b) {
    return NearlyEqual(Vec3(a), Vec3(b), 1e-4f);
}

TEST_F(SkeletonDrawListTest, ShapesComeInDrawOrderInWorldCoordinates) {
    BuildSkeletonDrawList(skeleton, TO_WORLD, items);
    ASSERT_EQ(items.size(), 5u) << "fill and outline of the square, the disc, the line over its outline";

    EXPECT_EQ(items[0].shape, SkeletonDrawShape::Polygon);
    ASSERT_EQ(items[0].points.size(), 4u);
    // A corner moves by the root's offset and then through the map: (1, 1) becomes (2, 1), then 2
    // x 2 + 10 = 14 and 2 x 1 = 2.
    const Vec2 square[] = {{12, 0}, {14, 0}, {14, 2}, {12, 2}};
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(Near(items[0].points[i], square[i])) << i;

    EXPECT_EQ(items[1].shape, SkeletonDrawShape::Stroke);
    EXPECT_TRUE(items[1].closed);
    EXPECT_FLOAT_EQ(items[1].width, 0.2f) << "widths scale with the map";

    EXPECT_EQ(items[2].shape, SkeletonDrawShape::Circle);
    // The turn takes (1, 0) to (0, 1), the bone's place makes it (3, 1), and the map gives (16,
    // 2).
    EXPECT_TRUE(Near(items[2].centre, {16, 2})) << "centre (1, 0) on a bone turned 90 degrees at (3, 0)";
    EXPECT_FLOAT_EQ(items[2].radius, 1);
    EXPECT_EQ(items[2].slot, 1);

    EXPECT_EQ(items[3].shape, SkeletonDrawShape::Stroke);
    EXPECT_FALSE(items[3].closed);
    // The outline adds its width on both sides: (0.2 + 2 x 0.05) x 2 = 0.6. It comes before the
    // line itself at 0.2 x 2 = 0.4, whereas the square's outline follows its fill.
    EXPECT_FLOAT_EQ(items[3].width, 0.6f) << "a line's outline is a wider stroke beneath it";
    EXPECT_EQ(items[3].color, Color::White());
    EXPECT_FLOAT_EQ(items[4].width, 0.4f);
    EXPECT_TRUE(Near(items[4].points[1], {12, 4}));
}

TEST_F(SkeletonDrawListTest, ColoursAreMultipliedBySlotColourAndSkeletonAlpha) {
    struct Case {
        float alpha;
        Color slot;
        Color square;  // fill 808080 x slot colour, alpha x skeleton alpha
        Color dot;     // fill 00ff00 x white
    };
    // Hex 80 is 128 of 255, about 0.502 and not exactly a half, so the expected values use the
    // same division.
    const float grey = 0x80 / 255.0f, half = 0x80 / 255.0f;
    const Case cases[] = {
        {1, {1, 0, 0, half}, {grey, 0, 0, half}, {0, 1, 0, 1}},
        {0.5f, {1, 0, 0, half}, {grey, 0, 0, half * 0.5f}, {0, 1, 0, 0.5f}},
        {0.25f, {0.5f, 1, 1, 1}, {grey * 0.5f, grey, grey, 0.25f}, {0, 1, 0, 0.25f}},
        {0, {1, 1, 1, 1}, {grey, grey, grey, 0}, {0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        skeleton.SetAlpha(c.alpha);
        skeleton.Slots()[0].color = c.slot;
        BuildSkeletonDrawList(skeleton, TO_WORLD, items);
        // The count holds for the case with alpha 0 too: invisible shapes stay in the list.
        ASSERT_EQ(items.size(), 5u);
        const Color got[] = {items[0].color, items[2].color};
        const Color want[] = {c.square, c.dot};
        for (int k = 0; k < 2; ++k) {
            EXPECT_NEAR(got[k].r, want[k].r, 1e-6f) << "alpha " << c.alpha << " item " << k;
            EXPECT_NEAR(got[k].g, want[k].g, 1e-6f) << "alpha " << c.alpha << " item " << k;
            EXPECT_NEAR(got[k].b, want[k].b, 1e-6f) << "alpha " << c.alpha << " item " << k;
            EXPECT_NEAR(got[k].a, want[k].a, 1e-6f) << "alpha " << c.alpha << " item " << k;
        }
        // The outline colour is opaque, so its alpha is just the slot's times the skeleton's. In
        // the second case that is 0.502 x 0.5, about 0.251.
        EXPECT_NEAR(items[1].color.a, c.slot.a * c.alpha, 1e-6f) << "the outline is tinted too";
    }
}

TEST_F(SkeletonDrawListTest, CirclesBecomePolygonsUnderUnevenScale) {
    // x is doubled and y is kept, which a single radius cannot describe.
    BuildSkeletonDrawList(skeleton, Matrix2D{2, 0, 0, 1, 0, 0}, items);
    ASSERT_EQ(items[2].shape, SkeletonDrawShape::Polygon);
    ASSERT_EQ(items[2].points.size(), static_cast<size_t>(Attachment::CIRCLE_SEGMENTS));
    // The disc at skeleton (3, 1) with radius 0.5 becomes an ellipse around (6, 1), 1 wide and 0.5 high.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    // The bounds match this closely only if points of the polygon lie at, or very near, the ends
    // of both axes.
    for (Vec2 p : items[2].points) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    EXPECT_NEAR(minX, 5, 1e-4f);
    EXPECT_NEAR(maxX, 7, 1e-4f);
    EXPECT_NEAR(minY, 0.5f, 1e-4f);
    EXPECT_NEAR(maxY, 1.5f, 1e-4f);
    // x changes sign but both axes keep the length 1, so the choice of shape must go by scale and
    // not by sign.
    BuildSkeletonDrawList(skeleton, Matrix2D{-1, 0, 0, 1, 0, 0}, items);
    EXPECT_EQ(items[2].shape, SkeletonDrawShape::Circle) << "a mirror keeps circles round";
}

TEST_F(SkeletonDrawListTest, SteadySkeletonReusesItsItems) {
    BuildSkeletonDrawList(skeleton, TO_WORLD, items);
    // Addresses are kept to show that later builds overwrite the same memory. A new allocation of
    // the items or of the square's points would normally change them.
    const Vec2* points = items[0].points.data();
    const SkeletonDrawItem* first = items.data();
    for (int i = 0; i < 3; ++i) BuildSkeletonDrawList(skeleton, TO_WORLD, items);
    EXPECT_EQ(items.data(), first);
    EXPECT_EQ(items[0].points.data(), points);
    skeleton.SetAttachment("front", "");
    EXPECT_EQ(BuildSkeletonDrawList(skeleton, TO_WORLD, items), 4u);
    EXPECT_EQ(items.size(), 4u) << "a slot that shows nothing draws nothing";
}

TEST_F(SkeletonDrawListTest, UntrimmedListKeepsItemsForAttachmentsThatComeBack) {
    // The last argument turns trimming off, so the returned count and the vector's size may
    // differ, and a caller has to draw just the first items up to that count.
    EXPECT_EQ(BuildSkeletonDrawList(skeleton, TO_WORLD, items, false), 5u);
    // Without the disc the line's two strokes move up to places 2 and 3, which leaves place 4 as
    // the spare whose buffer is watched.
    const Vec2* lastPoints = items[4].points.data();
    skeleton.SetAttachment("front", "");
    EXPECT_EQ(BuildSkeletonDrawList(skeleton, TO_WORLD, items, false), 4u);
    EXPECT_EQ(items.size(), 5u) << "the spare item stays";
    skeleton.SetAttachment("front", "dot");
    EXPECT_EQ(BuildSkeletonDrawList(skeleton, TO_WORLD, items, false), 5u);
    EXPECT_EQ(items[4].points.data(), lastPoints) << "and its buffer is used again";
    // Place 2 held a stroke in the meantime, so a reused item must have its shape set anew.
    EXPECT_EQ(items[2].shape, SkeletonDrawShape::Circle);
}

}  // namespace
