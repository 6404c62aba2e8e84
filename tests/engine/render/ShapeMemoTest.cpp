#include "engine/render/ShapeMemo.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/SpanFill.hpp"
#include "engine/render/Tessellator.hpp"

using namespace engine;

namespace {

using Memo = ShapeMemo<int>;

std::optional<std::vector<int>> Look(Memo& memo, std::span<const Vec2> points, float width = 1) {
    memo.BeginKey();
    memo.AddKey(width);
    memo.AddKeys(points);
    const std::optional<std::span<const int>> found = memo.Find();
    if (!found) return std::nullopt;
    return std::vector<int>(found->begin(), found->end());
}

// What a step built, stored as a user does: on a miss, after building.
void Remember(Memo& memo, std::span<const Vec2> points, std::span<const int> built) {
    ASSERT_FALSE(Look(memo, points));
    memo.Store(built);
}

TEST(ShapeMemoTest, AnswersOnlyTheSameInputBitForBit) {
    Memo memo;
    const std::vector<Vec2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const int built[] = {7, 8, 9};
    Remember(memo, square, built);
    EXPECT_FALSE(Look(memo, square)) << "met once: only marked";
    memo.Store(built);
    EXPECT_EQ(Look(memo, square), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(memo.Hits(), 1u);
    EXPECT_EQ(memo.Misses(), 2u);

    const struct {
        const char* what;
        std::vector<Vec2> points;
        float width;
    } others[] = {
        {"a point moved by the least step", {{0, 0}, {std::nextafter(1.0f, 2.0f), 0}, {1, 1}, {0, 1}}, 1},
        {"minus zero", {{-0.0f, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        {"a point fewer", {{0, 0}, {1, 0}, {1, 1}}, 1},
        {"the same points, another width", square, 2},
        {"the points turned round", {{0, 1}, {0, 0}, {1, 0}, {1, 1}}, 1},
    };
    for (const auto& o : others) EXPECT_FALSE(Look(memo, o.points, o.width)) << o.what;
    // An empty result is remembered too (the point fewer was met once above).
    Remember(memo, others[2].points, {});
    EXPECT_EQ(Look(memo, others[2].points), std::vector<int>{});
}

TEST(ShapeMemoTest, KeepsWhatIsUsedEachGenerationAndForgetsTheRest) {
    Memo memo;
    const std::vector<Vec2> kept{{0, 0}, {2, 0}, {0, 2}};
    const std::vector<Vec2> dropped{{5, 5}, {6, 5}, {5, 6}};
    const int one[] = {1};
    for (const auto* p : {&kept, &dropped}) {
        Remember(memo, *p, one);
        Remember(memo, *p, one);
        ASSERT_TRUE(Look(memo, *p));
    }
    // Many generations of other shapes; `kept` is asked for once in each.
    for (std::size_t i = 0; i < 5 * Memo::LOOKUPS_PER_GENERATION; ++i) {
        if (i % (Memo::LOOKUPS_PER_GENERATION / 2) == 0) {
            EXPECT_TRUE(Look(memo, kept)) << i;
            continue;
        }
        // Each met twice, so that the generations fill with entries.
        const Vec2 other[] = {{static_cast<float>(i / 2), 0}, {0, 1}, {1, 1}};
        if (!Look(memo, other)) memo.Store({});
    }
    EXPECT_TRUE(Look(memo, kept));
    EXPECT_FALSE(Look(memo, dropped)) << "unused for two generations";
}

// The memo is invisible in what the two users build: asked three times (built, built and stored,
// remembered), every answer is the first, for shapes that do and do not reach the rectangle path.
TEST(ShapeMemoTest, SpanFillAndStrokesAnswerTheSameAgain) {
    SpanFill fill;
    Tessellator mesh;
    const std::vector<Vec2> shapes[] = {
        {{10.3f, 4.7f}, {40.1f, 9.2f}, {33.3f, 41.9f}, {8.8f, 30.05f}},
        {{-20, -20}, {5.5f, -3}, {2, 7.25f}},
        {{100, 100}, {101, 100.5f}, {100.2f, 101.7f}},
        {{0, 0}, {NAN, 1}, {1, 1}},
    };
    const RectI bounds{0, 0, 64, 48};
    for (const auto& shape : shapes) {
        const std::vector<Vec2> inner{shape[0] + Vec2{1, 1}, shape[1] + Vec2{-1, 1}, shape[2] + Vec2{0, -1}};
        std::vector<Rect> first, ring;
        fill.Convex(shape, bounds, first);
        fill.ConvexRing(shape, inner, bounds, ring);
        for (int time = 2; time <= 3; ++time) {
            std::vector<Rect> again, ringAgain;
            fill.Convex(shape, bounds, again);
            EXPECT_EQ(first, again) << time;
            fill.ConvexRing(shape, inner, bounds, ringAgain);
            EXPECT_EQ(ring, ringAgain) << time;
        }

        for (bool closed : {false, true}) {
            mesh.Clear();
            mesh.AddStroke(shape, closed, 2.5f, {10, 20, 30, 255});
            const std::vector<Vertex> built = mesh.Vertices();
            const std::vector<int> builtIndices = mesh.Indices();
            // Again after a triangle, twice: the remembered stroke's indices start after its vertices.
            mesh.Clear();
            mesh.AddStroke(shape, closed, 2.5f, {10, 20, 30, 255});
            mesh.Clear();
            const Vec2 triangle[] = {{0, 0}, {1, 0}, {0, 1}};
            mesh.AddConvex(triangle, {});
            mesh.AddStroke(shape, closed, 2.5f, {40, 50, 60, 128});
            ASSERT_EQ(mesh.Vertices().size(), built.size() + 3);
            ASSERT_EQ(mesh.Indices().size(), builtIndices.size() + 3);
            for (std::size_t i = 0; i < builtIndices.size(); ++i)
                EXPECT_EQ(mesh.Indices()[i + 3], builtIndices[i] + 3);
            for (std::size_t i = 0; i < built.size(); ++i) {
                EXPECT_EQ(mesh.Vertices()[i + 3].position, built[i].position);
                EXPECT_EQ(mesh.Vertices()[i + 3].color, (Color8{40, 50, 60, 128}))
                    << "the colour of this call";
            }
        }
    }
}

}  // namespace
