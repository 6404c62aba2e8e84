/*
 * Checks that a camera shown through a UI rectangle draws there, in the right place and order. A
 * render system over a recording device and a UI system run for a frame, then the recorded
 * submissions are compared by colour and pixel bounds: camera background, world disc, then the UI
 * child above them. The panel is then moved to see that the view follows.
 */
#include <memory>

#include "engine/object/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/NullRenderDevice.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/ShapeRenderer.hpp"
#include "engine/ui/CameraView.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UISystem.hpp"
#include "tests/support/EngineFixture.hpp"

using namespace engine;

namespace {

using CameraViewTest = enginetest::EngineTest;

void ExpectBox(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.w, expected.w, 1e-3f);
    EXPECT_NEAR(actual.h, expected.h, 1e-3f);
}

TEST_F(CameraViewTest, MinimapDrawsItsCameraInsideTheRectangleAfterTheWorld) {
    auto device = std::make_unique<NullRenderDevice>(Vec2{720, 1280});
    // Taken before the move below; the render system then owns the device, so this reference is
    // good only while it lives.
    NullRenderDevice& null = *device;
    auto render = std::make_unique<RenderSystem>(engine, std::move(device));
    UISystem ui(engine, render.get());

    // The world: a main camera looking at nothing, and far away a green disc that only the minimap sees.
    auto& eye = GameObject::Create("Main Camera");
    eye.transform().SetPosition({0, 0, -10});
    auto& main = eye.AddComponent<Camera>();
    // Without a background and with layer 5 masked out, the main camera submits nothing, so the
    // three submissions counted below belong to the minimap and its frame.
    main.clearBackground = false;
    main.cullingMask = ~(1u << 5);
    auto& miniEye = GameObject::Create("Minimap Camera");
    miniEye.transform().SetPosition({100, 0, -10});
    auto& mini = miniEye.AddComponent<Camera>();
    // Half the view's height in world units: 2 units fill 200 pixels, so the disc of radius 0.5 is
    // 100 pixels wide and starts at 600 - 50 = 550.
    mini.orthographicSize = 1;
    mini.backgroundColor = {0, 0, 1, 1};
    auto& disc = GameObject::Create("disc");
    disc.layer = 5;
    disc.transform().SetPosition({100, 0, 0});
    disc.AddComponent<ShapeRenderer>().shapes.push_back(Shape::Circle({}, 0.5f, {0, 1, 0, 1}));

    // A 200 x 200 minimap in the top-right corner of the canvas, with a frame drawn after it.
    auto& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    auto& panel = GameObject::Create("minimap", &canvas.transform());
    auto& rect = panel.AddComponent<RectTransform>();
    // Anchor and pivot both sit at the top-right corner, so the offset of -20 puts the right edge
    // at 720 - 20 = 700 and the left at 500.
    rect.SetAnchors({1, 1}, {1, 1});
    rect.SetPivot({1, 1});
    rect.SetSizeDelta({200, 200});
    rect.SetAnchoredPosition({-20, -20});
    panel.AddComponent<CameraView>().SetCamera(&mini);
    auto& frame = GameObject::Create("frame", &panel.transform());
    frame.AddComponent<RectTransform>().SetAnchors({0, 0}, {1, 0});
    frame.AddComponent<UIImage>().color = {1, 0, 0, 1};

    Tick();
    EXPECT_TRUE(mini.manualRender);
    // Pixels 500..700 x 20..220: the minimap's background, then the disc of radius 50 in its middle.
    const auto& drawn = null.Submissions();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].firstColor, (Color8{0, 0, 255, 255}));
    ExpectBox(drawn[0].bounds, {500, 20, 200, 200});
    EXPECT_EQ(drawn[1].firstColor, (Color8{0, 255, 0, 255}));
    EXPECT_NEAR(drawn[1].bounds.x, 550, 0.5f);
    EXPECT_NEAR(drawn[1].bounds.w, 100, 0.5f);
    EXPECT_EQ(drawn[2].firstColor, (Color8{255, 0, 0, 255})) << "UI above the view draws after it";

    // Moving the panel moves the view.
    rect.SetAnchoredPosition({-120, -20});
    Tick();
    // The right edge is now 720 - 120 = 600, so the left is 400; index 0 is the background of the
    // newest frame.
    ExpectBox(null.Submissions()[0].bounds, {400, 20, 200, 200});
}

}  // namespace
