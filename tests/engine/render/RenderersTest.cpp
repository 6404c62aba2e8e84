/*
 * Runs shape, sprite and text renderers through whole engine frames and checks what reaches the
 * device. A test sets up objects and components, calls Tick(), then reads the submissions that the
 * null device recorded: pixel bounds, first colour, first texture coordinate and texture. The
 * fixture holds the render system, which owns the device, and a plain pointer to that device for
 * reading. Expected rectangles follow from 128 pixels per world unit, with world y pointing up and
 * pixel y pointing down.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/object/GameObject.hpp"
#include "engine/platform/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/NullRenderDevice.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/ShapeRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextMesh.hpp"
#include "tests/support/EngineFixture.hpp"

using namespace engine;

namespace {

// 720x1280 screen, camera size 5 at the origin: 128 pixels per world unit, world (0, 0) at pixel (360, 640).
class RenderersTest : public enginetest::EngineTest {
protected:
    RenderersTest() {
        auto device = std::make_unique<NullRenderDevice>(Vec2{720, 1280});
        // Taken before the move below, which empties `device`; the pointer stays good as long as
        // `system` keeps the device.
        null = device.get();
        system = std::make_unique<RenderSystem>(engine, std::move(device));
        auto& camera = GameObject::Create("Main Camera").AddComponent<Camera>();
        // Leaves the submissions to the renderers under test, so that Only() can expect a single
        // one.
        camera.clearBackground = false;
    }
    // For frames that draw one thing; call it after Tick(). It uses EXPECT because gtest's ASSERT
    // macros need a function returning void, so it goes on to front() even when the count is
    // wrong.
    const NullSubmission& Only() {
        EXPECT_EQ(null->Submissions().size(), 1u);
        return null->Submissions().front();
    }
    static void ExpectRect(const Rect& got, const Rect& want, float eps = 0.05f) {
        EXPECT_NEAR(got.x, want.x, eps);
        EXPECT_NEAR(got.y, want.y, eps);
        EXPECT_NEAR(got.w, want.w, eps);
        EXPECT_NEAR(got.h, want.h, eps);
    }

    NullRenderDevice* null = nullptr;
    // Destroyed before the base fixture, whose engine it was built with.
    std::unique_ptr<RenderSystem> system;
};

TEST_F(RenderersTest, ShapesFollowTheWholeTransformChain) {
    const struct {
        const char* what;
        Vec3 parentPosition;
        Vec3 position;
        Vec3 euler;
        Vec3 scale;
        Rect pixels;
    } cases[] = {
        // A 2x1 box; moved to (1, 1) and stretched twice in x: world x -1..3, y 0.5..1.5.
        {"moved and stretched", {}, {1, 1, 0}, {}, {2, 1, 1}, {232, 448, 512, 128}},
        {"turned a quarter", {}, {}, {0, 0, 90}, {1, 1, 1}, {296, 512, 128, 256}},
        {"under a moved parent", {-2, 0, 0}, {0, -1, 0}, {}, {1, 1, 1}, {-24, 704, 256, 128}},
        {"mirrored (y rotated 180)", {}, {}, {0, 180, 0}, {1, 1, 1}, {232, 576, 256, 128}},
    };
    // Take the row under a moved parent: the box's centre is at world (-2, -1), which is pixel
    // (360 - 256, 640 + 128) = (104, 768). Half of 256x128 up and left of it is (-24, 704). The
    // negative x shows that bounds are not clipped to the screen.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& parent = GameObject::Create("parent");
        parent.transform().SetPosition(c.parentPosition);
        auto& go = GameObject::Create("box", &parent.transform());
        go.transform().SetLocalPosition(c.position);
        go.transform().SetLocalEulerAngles(c.euler);
        go.transform().SetLocalScale(c.scale);
        go.AddComponent<ShapeRenderer>().shapes.push_back(Shape::Box({}, {2, 1}, Color::White()));
        Tick();
        ExpectRect(Only().bounds, c.pixels);
        // The child has to go with its parent, and the frame after it clears the scene; otherwise
        // the next case's Only() would count two boxes.
        Object::Destroy(&parent);
        Tick();
    }
}

TEST_F(RenderersTest, CircleUnderUnevenScaleIsAnEllipseWithItsOutlineOutside) {
    auto& go = GameObject::Create("disc");
    go.transform().SetLocalScale({2, 1, 1});
    auto& shapes = go.AddComponent<ShapeRenderer>();
    shapes.shapes.push_back(Shape::Circle({}, 1, {1, 0, 0, 1}).WithOutline({0, 0, 1, 1}, 0.25f));
    Tick();
    ASSERT_EQ(null->Submissions().size(), 2u) << "fill, then outline";
    // Radius 1 becomes 2 units across and 1 unit down: 256 and 128 pixels either side of (360,
    // 640).
    ExpectRect(null->Submissions()[0].bounds, {104, 512, 512, 256}, 0.5f);
    EXPECT_EQ(null->Submissions()[1].firstColor, (Color8{0, 0, 255, 255}));
    // The outline is centred on the edge: it reaches out by half its width (0.125 units times the mean
    // scale).
    EXPECT_GT(null->Submissions()[1].bounds.w, 512);
}

TEST_F(RenderersTest, RendererAlphaAndTintMultiplyShapeColours) {
    auto& shapes = GameObject::Create("s").AddComponent<ShapeRenderer>();
    shapes.shapes.push_back(Shape::Box({}, {1, 1}, {1, 1, 1, 0.5f}));
    shapes.color = {1, 0.5f, 1, 1};
    shapes.alpha = 0.5f;
    Tick();
    // Alpha is the shape's 0.5 times the renderer's 0.5: 0.25 * 255 = 63.75, rounded to 64. Green
    // is 0.5 * 255 = 127.5, rounded to 128.
    EXPECT_EQ(Only().firstColor, (Color8{255, 128, 255, 64}));
}

TEST_F(RenderersTest, SpriteMapsItsTextureAndFlips) {
    auto& go = GameObject::Create("sprite");
    auto& sprite = go.AddComponent<SpriteRenderer>();
    sprite.texture = "rooms/wall";
    sprite.size = {2, 1};
    sprite.pivot = {0, 0};  // bottom-left at the object's position
    Tick();
    const NullSubmission& s = Only();
    EXPECT_NE(s.texture, 0);
    // The pivot sits at pixel (360, 640) and the sprite rises 1 unit above it, so its top is at
    // 640 - 128 = 512.
    ExpectRect(s.bounds, {360, 512, 256, 128});
    EXPECT_EQ(s.firstUv, (Vec2{0, 0})) << "top-left corner, top-left of the image";
    sprite.flipX = true;
    Tick();
    // The flip shows in the texture coordinates: the first vertex now takes the right end of the
    // image, u = 1, with v unchanged.
    EXPECT_EQ(Only().firstUv, (Vec2{1, 0}));
    EXPECT_EQ(Only().texture, s.texture) << "loaded once";
}

TEST_F(RenderersTest, SpriteWithoutTextureIsAPlainRectangleAndABadNameDrawsNothing) {
    auto& plain = GameObject::Create("plain").AddComponent<SpriteRenderer>();
    plain.color = {0, 1, 0, 1};
    Tick();
    EXPECT_EQ(Only().texture, 0);
    EXPECT_EQ(Only().firstColor, (Color8{0, 255, 0, 255}));

    // Must exist before the frames that log. Three frames then meet the same bad name, so a count
    // of one means that the failure is remembered.
    LogCapture log;
    plain.texture = "../../etc/passwd";
    Tick(3);
    EXPECT_TRUE(null->Submissions().empty());
    EXPECT_EQ(log.Count(LogLevel::Error, "leaves the assets folder"), 1u) << "logged once, not every frame";
}

TEST_F(RenderersTest, TextMeshAnchorsAroundItsPositionAndStaysUpright) {
    // Null metric: "AB" at 64 pixels is 64 wide and 80 high.
    const struct {
        const char* what;
        HAlign align;
        VAlign anchor;
        Vec3 scale;
        Rect pixels;
    } cases[] = {
        {"centred", HAlign::Center, VAlign::Middle, {1, 1, 1}, {328, 600, 64, 80}},
        {"left top", HAlign::Left, VAlign::Top, {1, 1, 1}, {360, 640, 64, 80}},
        {"right bottom", HAlign::Right, VAlign::Bottom, {1, 1, 1}, {296, 560, 64, 80}},
        {"mirrored parent keeps it readable", HAlign::Left, VAlign::Top, {-1, 1, 1}, {360, 640, 64, 80}},
        {"twice as tall", HAlign::Left, VAlign::Top, {1, 2, 1}, {360, 640, 128, 160}},
    };
    // The glyph size follows the y scale: in the last row it doubles the width too, although x
    // scale is 1. Centring takes half the size off the position: 360 - 32 = 328 and 640 - 40 =
    // 600.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& go = GameObject::Create("label");
        go.transform().SetLocalScale(c.scale);
        auto& text = go.AddComponent<TextMesh>();
        text.text = "AB";
        text.alignment = c.align;
        text.anchor = c.anchor;
        Tick();
        ExpectRect(Only().bounds, c.pixels);
        // Together with the bounds this shows that a negative x scale neither mirrors the glyphs
        // nor moves the text to the other side of its anchor.
        EXPECT_EQ(Only().firstUv, (Vec2{0, 0}));
        Object::Destroy(&go);
        Tick();
    }
}

TEST_F(RenderersTest, HugeTextIsRasterisedAtTheCapAndScaled) {
    auto& text = GameObject::Create("big").AddComponent<TextMesh>();
    text.text = "A";
    text.size = 4;  // 512 pixels
    text.alignment = HAlign::Left;
    text.anchor = VAlign::Top;
    Tick();
    // A 128x320 image rasterised at 256 pixels, drawn twice as big.
    ExpectRect(Only().bounds, {360, 640, 256, 640});
    // Four bytes a pixel. Rasterised at the full 512 pixels, the image would take four times as
    // much.
    EXPECT_EQ(null->Texts().Bytes(), 128u * 320u * 4u);
}

}  // namespace
