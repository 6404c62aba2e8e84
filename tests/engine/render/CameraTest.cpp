/*
 * Checks how Camera maps between world units and screen pixels, how it copes with odd viewports
 * and sizes, and how the main camera and the visible layers are chosen. The tests build cameras
 * through MakeCamera and compare the results with values worked out by hand. Half the viewport's
 * height shows orthographicSize world units, so pixels per unit is the viewport height divided by
 * twice that size, and the width follows from the aspect.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "tests/support/EngineFixture.hpp"

using namespace engine;

namespace {

class CameraTest : public enginetest::EngineTest {
protected:
    // The tag is set before the Camera is added. The returned reference belongs to the new
    // GameObject's component, so it must not be used once that object is destroyed.
    Camera& MakeCamera(Vec2 screen, float size, Vec3 position, std::string tag = "") {
        auto& go = GameObject::Create("camera");
        go.tag = std::move(tag);
        go.transform().SetPosition(position);
        auto& camera = go.AddComponent<Camera>();
        camera.SetScreenSize(screen);
        camera.orthographicSize = size;
        return camera;
    }
};

TEST_F(CameraTest, WorldAndScreenRoundTripInPortraitAndLandscape) {
    // The expected pixelsPerUnit is screen height / (2 * size): 1280 / 10 = 128, 720 / 10 = 72 and
    // 1280 / 25 = 51.2.
    const struct {
        const char* what;
        Vec2 screen;
        float size;
        Vec3 eye;
        float aspect;
        float pixelsPerUnit;
    } cases[] = {
        {"portrait", {720, 1280}, 5, {0, 0, -10}, 720.0f / 1280.0f, 128},
        {"landscape", {1280, 720}, 5, {0, 0, -10}, 1280.0f / 720.0f, 72},
        {"moved and zoomed", {720, 1280}, 12.5f, {7.5f, -3.05f, -10}, 720.0f / 1280.0f, 51.2f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Camera& cam = MakeCamera(c.screen, c.size, c.eye);
        EXPECT_NEAR(cam.Aspect(), c.aspect, 1e-5);
        EXPECT_NEAR(cam.PixelsPerUnit(), c.pixelsPerUnit, 1e-3);
        // The camera's position is the screen's centre; orthographicSize above it is the top edge.
        const Vec3 centre = cam.WorldToScreenPoint({c.eye.x, c.eye.y, 0});
        EXPECT_NEAR(centre.x, c.screen.x / 2, 1e-3);
        EXPECT_NEAR(centre.y, c.screen.y / 2, 1e-3);
        EXPECT_NEAR(centre.z, 10, 1e-4) << "distance in front of the camera";
        EXPECT_NEAR(cam.WorldToScreenPoint({c.eye.x, c.eye.y + c.size, 0}).y, 0, 1e-2);
        // Half the visible width is size * aspect. In the portrait case that is 5 * 0.5625 =
        // 2.8125 units, or 360 pixels at 128 per unit, which is exactly half of 720.
        EXPECT_NEAR(cam.WorldToScreenPoint({c.eye.x - c.size * c.aspect, c.eye.y, 0}).x, 0, 1e-2);
        // The last point lies far off the screen, so the conversion must not clamp. The z in
        // `screen` carries the distance that brings the point back to world z 0.
        for (Vec3 world : {Vec3{1.25f, -2.5f, 0}, Vec3{-5.025f, 3.05f, 0}, Vec3{100, 200, 0}}) {
            const Vec3 screen = cam.WorldToScreenPoint(world);
            EXPECT_TRUE(NearlyEqual(cam.ScreenToWorldPoint(screen), world, 1e-3f));
        }
        // Each case ends with its camera destroyed and a Tick, before the next one makes its own.
        Object::Destroy(&cam.gameObject());
        Tick();
    }
}

TEST_F(CameraTest, ScreenYGrowsDownWhileWorldYGrowsUp) {
    Camera& cam = MakeCamera({720, 1280}, 5, {0, 0, -10});
    EXPECT_LT(cam.WorldToScreenPoint({0, 1, 0}).y, cam.WorldToScreenPoint({0, 0, 0}).y);
    // Pixel (0, 0) is the top left corner, half the visible width and height away from the eye: 5
    // * 0.5625 = 2.8125 to the left and 5 up.
    const Vec3 topLeft = cam.ScreenToWorldPoint({0, 0, 10});
    EXPECT_NEAR(topLeft.x, -5 * 720.0f / 1280.0f, 1e-4);
    EXPECT_NEAR(topLeft.y, 5, 1e-4);
    EXPECT_NEAR(topLeft.z, 0, 1e-4) << "screen z is the distance from the camera at z -10";
}

TEST_F(CameraTest, SquareViewportHasAspectOne) {
    Camera& cam = MakeCamera({720, 1280}, 4, {});
    // Half of 720 wide and 360 of 1280 high gives a square of 360 pixels. Its centre is at x 360 +
    // 180 = 540, and 360 / (2 * 4) gives 45 pixels per unit.
    cam.viewport = {0.5f, 0, 0.5f, 360.0f / 1280.0f};
    EXPECT_EQ(cam.PixelRect(), (Rect{360, 0, 360, 360}));
    EXPECT_NEAR(cam.Aspect(), 1, 1e-6);
    EXPECT_NEAR(cam.WorldToScreenPoint({}).x, 540, 1e-3) << "the viewport's own centre";
    EXPECT_NEAR(cam.PixelsPerUnit(), 45, 1e-4);
}

TEST_F(CameraTest, ViewportSetFromPixelsGivesThosePixelsBack) {
    Camera& cam = MakeCamera({720, 1280}, 4, {});
    // What a UI panel at pixels 500..700 x 20..220 sets; the fractions are not exact in float.
    cam.viewport = {500.0f / 720, 20.0f / 1280, 200.0f / 720, 200.0f / 1280};
    EXPECT_EQ(cam.PixelRect(), (Rect{500, 20, 200, 200}));
    EXPECT_EQ(RectI::Enclosing(cam.PixelRect()), (RectI{500, 20, 200, 200})) << "no extra column in the clip";
    // A quarter pixel is far more than float error, so the correction that yields whole pixels
    // above must not round this one away.
    cam.viewport = {0.25f / 720, 0, 0.5f, 0.5f};
    EXPECT_FLOAT_EQ(cam.PixelRect().x, 0.25f) << "a real fraction of a pixel is kept";
}

TEST_F(CameraTest, CollapsedSizeOrViewportStaysFinite) {
    Camera& cam = MakeCamera({720, 1280}, 0, {});
    // Height / (2 * size) has no finite value at size 0, and a negative size would turn the
    // picture over.
    for (float size : {0.0f, -3.0f}) {
        cam.orthographicSize = size;
        const Vec3 s = cam.WorldToScreenPoint({1, 1, 0});
        const Vec3 w = cam.ScreenToWorldPoint({10, 10, 0});
        EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y)) << size;
        EXPECT_TRUE(std::isfinite(w.x) && std::isfinite(w.y)) << size;
    }
    // A usable size again, so that only the empty viewport is under test. Its width / height would
    // be 0 / 0, and the expected aspect is 1.
    cam.orthographicSize = 5;
    cam.viewport = {0, 0, 0, 0};
    EXPECT_EQ(cam.Aspect(), 1);
    EXPECT_TRUE(std::isfinite(cam.ScreenToWorldPoint({3, 3, 0}).x));
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirstEnabled) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& minimap = MakeCamera({720, 1280}, 5, {});
    EXPECT_EQ(Camera::Main(), &minimap) << "the only camera";
    Camera& main = MakeCamera({720, 1280}, 5, {}, "MainCamera");
    EXPECT_EQ(Camera::Main(), &main) << "the tag wins over scene order";
    // A disabled camera is passed over even with the tag, so the untagged one takes its place.
    main.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &minimap);
    minimap.gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    // Enabled again, so that only the Destroy can explain the null below. No Tick runs in between:
    // the answer has to change at once, and the minimap is still inactive.
    main.SetEnabled(true);
    Object::Destroy(&main.gameObject());
    EXPECT_EQ(Camera::Main(), nullptr) << "a camera being destroyed is no longer the main one";
}

TEST_F(CameraTest, CullingMaskSelectsLayers) {
    Camera& cam = MakeCamera({720, 1280}, 5, {});
    cam.cullingMask = 1u << 3;
    EXPECT_TRUE(cam.SeesLayer(3));
    EXPECT_FALSE(cam.SeesLayer(0));
    EXPECT_FALSE(cam.SeesLayer(31));
    // Shifting a 32-bit 1u by 40 or by -1 is undefined, so such layers need an answer that doesn't
    // come from the mask.
    EXPECT_TRUE(cam.SeesLayer(40)) << "no bit to test: layers outside 0..31 are drawn";
    EXPECT_TRUE(cam.SeesLayer(-1));
}

}  // namespace
