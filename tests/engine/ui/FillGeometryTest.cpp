/*
 * Checks the geometry behind partly filled images through numbers alone, with no pixels drawn. The
 * sweep and half-plane tests clip known shapes and compare the area that remains. The texture test
 * sends polygons through a real drawing context into a device that only records triangles, then
 * checks each recorded corner against an independently computed texture coordinate. Comparing
 * total area with the expected share exposes both gaps, which make it too small, and overlaps,
 * which make it too large.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Image.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/ui/FillGeometry.hpp"
#include "engine/ui/UIDrawContext.hpp"

using namespace engine;

namespace {

// Shoelace sum over a simple polygon: the modulo joins the last corner to the first, and the
// absolute value makes the winding irrelevant. A 10 x 10 square sums to 200 and gives 100; an
// empty polygon gives 0.
float Area(std::span<const Vec2> poly) {
    float twice = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vec2 p = poly[i], q = poly[(i + 1) % poly.size()];
        twice += p.x * q.y - q.x * p.y;
    }
    return std::fabs(twice) * 0.5f;
}

/// Keeps every textured triangle it is handed, for checking areas and texture coordinates.
class RecordingDevice final : public RenderDevice {
public:
    struct Triangle {
        Vertex v[3];
    };
    std::vector<Triangle> triangles;

    Vec2 OutputSize() const override { return {1000, 1000}; }
    TextureId LoadTexture(const std::filesystem::path&) override { return 1; }
    Vec2 TextureSize(TextureId) const override { return {}; }
    bool HasFont() const override { return false; }
    bool ReadSurface(Image&, std::string*) override { return false; }

protected:
    // Resolves the indices into vertex copies, so the record does not depend on the caller's
    // spans. Writing the bound as i + 2 < size avoids the unsigned wrap that size - 2 would have
    // on an empty list.
    void SubmitTriangles(std::span<const Vertex> vertices, std::span<const int> indices, TextureId) override {
        for (size_t i = 0; i + 2 < indices.size(); i += 3)
            triangles.push_back(
                {{vertices[static_cast<size_t>(indices[i])], vertices[static_cast<size_t>(indices[i + 1])],
                  vertices[static_cast<size_t>(indices[i + 2])]}});
    }
    void ClearSurface(Color8) override {}
    void ApplyClip(const RectI*) override {}
    std::optional<TextImage> RasteriseText(const TextKey&) override { return std::nullopt; }
    void ReleaseTexture(TextureId) override {}
};

TEST(FillGeometryTest, RadialSweepCoversItsShareOfTheRectangle) {
    // Turns of the rectangle's own proportions: every eighth ends at a corner or the middle of a side, so the
    // area is exactly that share.
    const UIRect rect{{-100, -50}, {200, 100}};
    const Vec2 outline[4] = {{-100, -50}, {100, -50}, {100, 50}, {-100, 50}};
    std::vector<Vec2> scratch, piece;
    for (bool clockwise : {true, false}) {
        for (float amount : {0.125f, 0.25f, 0.5f, 0.625f, 0.875f, 1.0f}) {
            // The sweep starts at 90 degrees, which is straight up because y grows upwards in
            // local space.
            const RadialSweep sweep(rect, 90, amount, clockwise);
            float area = 0;
            float sumX = 0;
            for (int i = 0; i < sweep.WedgeCount(); ++i) {
                sweep.ClipWedge(i, outline, scratch, piece);
                area += Area(piece);
                for (Vec2 p : piece) sumX += p.x;
            }
            EXPECT_NEAR(area, amount * 20000, 1)
                << amount << (clockwise ? " clockwise" : " counter-clockwise");
            // The rectangle is centred on x = 0, so the sign of the summed corner positions tells
            // which side the pieces lie on.
            if (amount == 0.25f) {
                EXPECT_EQ(sumX > 0, clockwise) << "a clockwise quarter from the top is the right one";
            }
        }
    }
    EXPECT_EQ(RadialSweep(rect, 90, 0, true).WedgeCount(), 0);
    // NaN fails every ordered comparison, so it needs its own check beside zero.
    EXPECT_EQ(RadialSweep(rect, 90, NAN, true).WedgeCount(), 0);
}

TEST(FillGeometryTest, HalfPlaneClipKeepsTheInsideAndDropsSlivers) {
    const Vec2 square[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    std::vector<Vec2> out;
    // Points with dot(normal, p) >= offset are kept: -x >= -4 leaves a strip 4 wide and 10 high.
    ClipHalfPlane(square, {-1, 0}, -4, out);  // x <= 4
    EXPECT_NEAR(Area(out), 40, 1e-4f);
    // The buffer still holds the strip from the first clip, so this also shows that old output is
    // replaced.
    ClipHalfPlane(square, {-1, 0}, 1, out);  // x <= -1: nothing
    EXPECT_TRUE(out.empty());
}

TEST(FillGeometryTest, TexturedPolygonsAreCutIntoExactlyMappedPieces) {
    // A 200 x 100 rectangle whose texture rectangle is (0.25, 0, 0.5, 1), drawn at scale 2 with the screen's
    // y flip. Every piece must map the texture affinely (as the whole rectangle would) and the pieces must
    // cover the polygon once.
    const UIRect rect{{-100, -50}, {200, 100}};
    const Rect uv{0.25f, 0, 0.5f, 1};
    const UIMatrix m{2, 0, 0, -2, {500, 500}};
    // Undoes the matrix, then maps local space to the texture, with v running down from the top
    // edge. Screen (500, 500) is local (0, 0) and gives (0.5, 0.5).
    const auto expectedUv = [&](Vec2 screen) {
        const Vec2 local{(screen.x - 500) / 2, (screen.y - 500) / -2};
        return Vec2{uv.x + uv.w * (local.x + 100) / 200, uv.y + uv.h * (1 - (local.y + 50) / 100)};
    };
    const std::vector<std::vector<Vec2>> polygons = {
        {{-100, -50}, {100, -50}, {100, 50}, {-100, 50}},
        {{0, 0}, {0, 50}, {100, 50}, {100, 0}},        // a quarter of a radial fill
        {{-90, -50}, {-80, -50}, {90, 50}, {80, 50}},  // a sliver leaning far over
        {{-60, -40}, {20, -50}, {90, -10}, {70, 40}, {-20, 50}, {-95, 10}},
    };
    for (const auto& poly : polygons) {
        // A new device for each polygon keeps earlier triangles out of the sum.
        RecordingDevice device;
        UIScratch scratch;
        UIDrawContext context(device, nullptr, nullptr, scratch);
        context.Bind(m, rect);
        context.TextureLocal(1, poly, uv, Color::White());
        float area = 0;
        for (const auto& t : device.triangles) {
            const Vec2 a = t.v[0].position, b = t.v[1].position, c = t.v[2].position;
            const float twice = std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
            if (twice < 1e-3f) continue;  // the quads' empty halves
            area += twice * 0.5f;
            for (const Vertex& v : t.v) {
                const Vec2 want = expectedUv(v.position);
                EXPECT_NEAR(v.uv.x, want.x, 1e-4f);
                EXPECT_NEAR(v.uv.y, want.y, 1e-4f);
            }
        }
        // Scaling both axes by 2 multiplies areas by 4: the full rectangle's 20000 becomes 80000,
        // with a tolerance of 80.
        EXPECT_NEAR(area, Area(poly) * 4, Area(poly) * 4 * 1e-3f) << poly.size() << " corners";
    }
}

}  // namespace
