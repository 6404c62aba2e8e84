/*
 * Checks the damage between two recorded frames, meaning the areas that must be redrawn to turn
 * one into the other, and the merging of such areas into a short list. Frame records the same
 * calls each time apart from what its arguments vary, so each comparison isolates one change.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/FrameRecord.hpp"

using namespace engine;

namespace {

constexpr Vec2 SURFACE{200, 100};
constexpr Color8 RED{255, 0, 0, 255};
constexpr Color8 BLUE{0, 0, 255, 128};

// A frame of a clear, a clipped rectangle and a few more, the way a device records one.
void Frame(FrameRecord& f, float movedX = 10, bool extra = false, Color8 last = BLUE) {
    // Reset starts the record over, so one FrameRecord can be filled again for each comparison.
    f.Reset(SURFACE);
    f.AddClear({0, 0, 0, 255});
    const RectI clip{0, 0, 100, 100};
    f.AddClip(&clip);
    f.AddRect({movedX, 10, 20, 20}, RED);
    f.AddClip(nullptr);
    if (extra) f.AddRect({150, 60, 10, 10}, RED);
    // This array ends with Frame, while the record is compared only after Frame has returned.
    const Rect spans[] = {{120, 10, 30, 1}, {121, 11, 28, 1}};
    f.AddRects(spans, BLUE);
    f.AddRect({170, 80, 5, 5}, last);
}

TEST(FrameRecordTest, DamageCoversExactlyWhatChanged) {
    FrameRecord before, after;
    std::vector<RectI> damage;
    Frame(before);

    Frame(after);
    after.Damage(before, damage);
    EXPECT_TRUE(damage.empty()) << "the same frame draws nothing";

    Frame(after, 40);
    after.Damage(before, damage);
    ASSERT_EQ(damage.size(), 2u) << "where the rectangle was and where it is";
    // Each area is one pixel larger on every side than its rectangle: {10, 10, 20, 20} becomes {9,
    // 9, 22, 22}.
    EXPECT_EQ(damage[0], (RectI{9, 9, 22, 22}));
    EXPECT_EQ(damage[1], (RectI{39, 9, 22, 22}));

    Frame(after, 10, true);
    after.Damage(before, damage);
    ASSERT_EQ(damage.size(), 1u) << "an inserted call, the calls after it still matched";
    EXPECT_EQ(damage[0], (RectI{149, 59, 12, 12}));

    Frame(after, 10, false, RED);
    after.Damage(before, damage);
    ASSERT_EQ(damage.size(), 1u) << "a colour changed";
    EXPECT_EQ(damage[0], (RectI{169, 79, 7, 7}));

    Frame(after, 95);
    after.Damage(before, damage);
    ASSERT_EQ(damage.size(), 2u);
    // The rectangle starts at x 95 and its area at 94. The clip ends at x 100, which leaves 100 -
    // 94 = 6 columns.
    EXPECT_EQ(damage[1], (RectI{94, 9, 6, 22})) << "cut to the clip the call draws in";

    // A dropped batch of spans: the batches after it sit elsewhere in each frame's buffer, and each is
    // compared against its own frame's spans.
    const Rect dropped[] = {{10, 50, 5, 1}};
    const Rect kept[] = {{120, 40, 30, 1}, {121, 41, 28, 1}, {122, 42, 26, 1}};
    before.Reset(SURFACE);
    before.AddRects(dropped, RED);
    before.AddRects(kept, BLUE);
    after.Reset(SURFACE);
    after.AddRects(kept, BLUE);
    after.Damage(before, damage);
    ASSERT_EQ(damage.size(), 1u) << "a dropped call, the calls after it still matched";
    EXPECT_EQ(damage[0], (RectI{9, 49, 7, 3}));
    // The span comparison overwrote `before`, so it gets the standard 200 x 100 frame back before
    // the size changes.
    Frame(before);

    after.Reset({300, 100});
    after.Damage(before, damage);
    ASSERT_EQ(damage.size(), 1u) << "a new surface size redraws everything";
    EXPECT_EQ(damage[0], (RectI{0, 0, 300, 100}));
}

TEST(FrameRecordTest, ManyAreasMergeIntoABoundedFew) {
    std::vector<RectI> areas;
    // The squares are 10 wide and 50 apart, so no two touch and a short list is only possible by
    // joining areas with gaps between them.
    for (int i = 0; i < 40; ++i) AddDamage(areas, {i * 50, (i % 3) * 50, 10, 10});
    EXPECT_LE(areas.size(), FrameRecord::MAX_AREAS);
    for (int i = 0; i < 40; ++i) {
        const RectI r{i * 50, (i % 3) * 50, 10, 10};
        bool covered = false;
        // The intersection equals r only when a single area holds the whole square; pieces spread
        // over several areas don't count.
        for (const RectI& a : areas) covered = covered || RectI::Intersect(a, r) == r;
        EXPECT_TRUE(covered) << "area " << i << " is still covered";
    }
    AddDamage(areas, {});
    EXPECT_LE(areas.size(), FrameRecord::MAX_AREAS) << "an empty area adds nothing";
}

}  // namespace
