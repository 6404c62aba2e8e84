/*
 * Runs the render system against a null device that records submissions instead of making pixels,
 * so draw order, culling, clears, overlays and text caching can be checked as plain data. A test
 * sets up cameras and renderers, Tick runs a frame through the system's hook in the engine, and
 * the recorded submissions are compared with the expected sequence. Squares carry a number in
 * their red channel, which turns a frame into a list of ints. The fixture keeps a bare pointer to
 * the device, valid only while the system that owns it lives.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/NullRenderDevice.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/ShapeRenderer.hpp"
#include "engine/render/TextMesh.hpp"
#include "tests/support/EngineFixture.hpp"

using namespace engine;

namespace {

// A null-device render system on a 720x1280 screen and a main camera with no background fill, so the
// device's submissions are exactly the renderers' shapes.
class RenderSystemTest : public enginetest::EngineTest {
protected:
    // The device's address has to be read before std::move hands ownership to the system;
    // afterwards the local pointer is null.
    RenderSystemTest() {
        auto device = std::make_unique<NullRenderDevice>(Vec2{720, 1280});
        null = device.get();
        system = std::make_unique<RenderSystem>(engine, std::move(device));
        auto& eye = GameObject::Create("Main Camera");
        eye.transform().SetPosition({0, 0, -10});
        camera = &eye.AddComponent<Camera>();
        camera->clearBackground = false;
    }

    /// A square whose fill colour's red channel names it in the submissions.
    ShapeRenderer& Square(std::uint8_t name, std::string layer = "Default", int order = 0) {
        auto& go = GameObject::Create("square");
        auto& r = go.AddComponent<ShapeRenderer>();
        // Dividing by 255 lets the number survive the trip to 8-bit colour: 5 becomes 5 / 255 and
        // is recorded as red 5 again.
        r.shapes.push_back(Shape::Box({}, {1, 1}, {name / 255.0f, 0, 0, 1}));
        r.sortingLayer = std::move(layer);
        r.sortingOrder = order;
        return r;
    }

    // Covers the latest frame only, so a test can compare after each Tick without clearing
    // anything. Fills made by overlays or camera backgrounds appear in the list too.
    std::vector<int> DrawnNames() const {
        std::vector<int> names;
        for (const auto& s : null->Submissions()) names.push_back(s.firstColor.r);
        return names;
    }

    NullRenderDevice* null = nullptr;
    std::unique_ptr<RenderSystem> system;
    Camera* camera = nullptr;
};

TEST_F(RenderSystemTest, SortsByLayerThenOrderThenCreation) {
    Square(1, "UI", -5);
    Square(2, "Characters", 3);
    Square(3, "Background", 100);
    Square(4, "Characters", -1);
    Square(5, "Characters", 3);  // same layer and order as 2: created later, drawn later
    Square(6, "no such layer");  // counts as Default
    Square(7, "Foreground");
    Square(8);
    Tick();
    // The layer outranks the order: 3 comes first despite its order of 100, and 1 last despite -5.
    // Default holds 6 and 8 in creation order, Characters runs 4 (-1), then 2 and 5 (both 3), and
    // Foreground's 7 precedes UI.
    EXPECT_EQ(DrawnNames(), (std::vector<int>{3, 6, 8, 4, 2, 5, 7, 1}));
}

TEST_F(RenderSystemTest, ChangingAnOrderTakesEffectNextFrame) {
    Square(1);
    auto& second = Square(2);
    Tick();
    EXPECT_EQ(DrawnNames(), (std::vector<int>{1, 2}));
    second.sortingOrder = -1;
    Tick();
    EXPECT_EQ(DrawnNames(), (std::vector<int>{2, 1}));
}

TEST_F(RenderSystemTest, DrawsOnlyLiveVisibleRenderers) {
    Square(1);
    Square(2).SetEnabled(false);
    Square(3).gameObject().SetActive(false);
    // Still enabled and active, but fully transparent, which is enough to keep it out of the
    // submissions.
    Square(4).alpha = 0;
    auto& doomed = Square(5);
    auto& parent = GameObject::Create("parent");
    parent.SetActive(false);
    Square(6).gameObject().transform().SetParent(&parent.transform());
    Object::Destroy(&doomed.gameObject());  // deferred to the frame's end, but not drawn any more
    Tick();
    EXPECT_EQ(DrawnNames(), (std::vector<int>{1}));
}

TEST_F(RenderSystemTest, CamerasDrawByDepthAndSeeOnlyTheirLayers) {
    auto& characters = Square(1);
    characters.gameObject().layer = 8;
    Square(2);
    // Bit n of the mask stands for object layer n, so this camera sees everything except layer 8
    // and the second one sees layer 8 alone. Each square is therefore drawn exactly once.
    camera->cullingMask = ~(1u << 8);
    auto& second = GameObject::Create("minimap").AddComponent<Camera>();
    second.clearBackground = false;
    second.cullingMask = 1u << 8;
    second.depth = -1;
    Tick();
    EXPECT_EQ(DrawnNames(), (std::vector<int>{1, 2})) << "depth -1 first, with only layer 8";
    EXPECT_EQ(second.ScreenSize(), (Vec2{720, 1280})) << "every camera learns the screen size";
}

TEST_F(RenderSystemTest, WithoutDrawingEveryCameraStillLearnsTheScreenSizeNewAndSwitchedOnLater) {
    // Cameras start at 720 x 1280: a surface of another size shows who learnt it.
    system->SetDrawEveryFrame(false);
    null->SetOutputSize({400, 300});
    auto& dormant = GameObject::Create("dormant");
    auto& sleeper = dormant.AddComponent<Camera>();
    // Switched off before the first Tick, so this camera is inactive when the 400 x 300 size is
    // first handed out.
    dormant.SetActive(false);
    Tick();
    EXPECT_EQ(camera->ScreenSize(), (Vec2{400, 300}));
    EXPECT_TRUE(null->Submissions().empty()) << "nothing drawn";
    dormant.SetActive(true);
    Tick();
    EXPECT_EQ(sleeper.ScreenSize(), (Vec2{400, 300})) << "a camera switched on later has it too";
    auto& late = GameObject::Create("late").AddComponent<Camera>();
    Tick();
    EXPECT_EQ(late.ScreenSize(), (Vec2{400, 300})) << "a camera made later learns it at the next frame";
    null->SetOutputSize({640, 480});
    Tick();
    for (const Camera* c : {camera, &sleeper, &late})
        EXPECT_EQ(c->ScreenSize(), (Vec2{640, 480})) << "a new size reaches every camera";
}

TEST_F(RenderSystemTest, ACameraPaintingTheWholeScreenIsTheFramesClear) {
    camera->clearBackground = true;
    camera->backgroundColor = {0, 0, 1, 1};
    Tick();
    EXPECT_EQ(null->LastClear(), (Color8{0, 0, 255, 255}));
    EXPECT_TRUE(null->Submissions().empty()) << "no second fill of the whole screen";

    // A frame clear covers the whole surface, so a camera with a smaller viewport has to paint its
    // background as a rectangle, which shows up as one submission over a black clear.
    camera->viewport = {0, 0, 1, 0.5f};  // half the screen: the rest keeps the frame's own clear
    Tick();
    EXPECT_EQ(null->LastClear(), (Color8{0, 0, 0, 255}));
    ASSERT_EQ(null->Submissions().size(), 1u);
    EXPECT_EQ(null->Submissions()[0].firstColor, (Color8{0, 0, 255, 255}));

    camera->viewport = {0, 0, 1, 1};
    camera->backgroundColor = {0, 0, 1, 0.5f};  // see-through: drawn over the clear
    Tick();
    EXPECT_EQ(null->Submissions().size(), 1u);
}

TEST_F(RenderSystemTest, OverlaysDrawAfterTheWorldInOrder) {
    Square(1);
    std::vector<int> calls;
    // Registered before the overlay of order 10 yet called after it, so the order value decides;
    // the two of order 20 keep the sequence in which they were added.
    system->AddOverlay([&](RenderDevice&) { calls.push_back(20); }, 20);
    const int ten = system->AddOverlay(
        [&](RenderDevice& d) {
            calls.push_back(10);
            d.FillRect({0, 0, 10, 10}, {99 / 255.0f, 0, 0, 1});
        },
        10);
    system->AddOverlay([&](RenderDevice&) { calls.push_back(21); }, 20);
    Tick();
    EXPECT_EQ(calls, (std::vector<int>{10, 20, 21}));
    EXPECT_EQ(DrawnNames(), (std::vector<int>{1, 99})) << "the overlay draws over the world";
    system->RemoveOverlay(ten);
    calls.clear();
    Tick();
    EXPECT_EQ(calls, (std::vector<int>{20, 21}));
}

TEST_F(RenderSystemTest, OverlaysMayAddAndRemoveOverlaysWhileDrawing) {
    std::vector<std::string> calls;
    int self = 0;
    // The id is known only once AddOverlay has returned, so the callback captures self by
    // reference and reads it when the frame runs. Removing itself in mid-call must not upset the
    // walk over the overlays.
    self = system->AddOverlay([&](RenderDevice&) {
        calls.push_back("once");
        system->RemoveOverlay(self);
        system->AddOverlay([&](RenderDevice&) { calls.push_back("added"); });
    });
    Tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"once"})) << "an overlay added while drawing waits a frame";
    Tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "added"}));
}

TEST_F(RenderSystemTest, ManualCameraIsDrawnWhereAnOverlayAsksForIt) {
    Square(1);
    // Takes the camera out of the automatic pass. The square then appears once, after the
    // overlay's fill of 50, rather than before it as well.
    camera->manualRender = true;
    system->AddOverlay([&](RenderDevice& d) {
        d.FillRect({0, 0, 10, 10}, {50 / 255.0f, 0, 0, 1});
        system->DrawCamera(*camera);
    });
    Tick();
    EXPECT_EQ(DrawnNames(), (std::vector<int>{50, 1}));
    system->DrawCamera(*camera);
    // The list still holds the last frame's two entries; a call that had drawn would have added a
    // second 1.
    EXPECT_EQ(DrawnNames(), (std::vector<int>{50, 1})) << "outside a frame nothing is drawn";
}

TEST_F(RenderSystemTest, LabelDrawnEveryFrameIsRasterisedOnce) {
    auto& label = GameObject::Create("label").AddComponent<TextMesh>();
    label.text = "淘汰所有敌人";
    Tick(30);
    EXPECT_EQ(null->Texts().Rasterisations(), 1u);
    // This count adds up over frames, one draw for each of the 30 ticks, while the rasterised
    // image is reused.
    EXPECT_EQ(null->Stats().texts, 30u);
    label.color.a = 0.5f;  // a fade changes no pixels of the image
    Tick();
    EXPECT_EQ(null->Texts().Rasterisations(), 1u);
    label.text = "淘汰首领 ";
    Tick();
    EXPECT_EQ(null->Texts().Rasterisations(), 2u);
}

TEST_F(RenderSystemTest, TextIsSkippedWithoutAFont) {
    null->SetHasFont(false);
    // The component stays in the scene and ticks normally; without a font its text yields neither
    // a count nor a submission.
    GameObject::Create("label").AddComponent<TextMesh>().text = "关卡1";
    Tick(3);
    EXPECT_EQ(null->Stats().texts, 0u);
    EXPECT_TRUE(null->Submissions().empty());
}

TEST_F(RenderSystemTest, DestroyedSystemLeavesItsFrameHook) {
    Square(1);
    Tick();
    EXPECT_EQ(null->Stats().frames, 1u);
    system.reset();
    // The device died with the system, so the pointer is cleared to keep later code from reading
    // freed memory.
    null = nullptr;
    Tick(2);  // a hook left behind would draw on a freed device (ASan would stop here)
    SUCCEED();
}

}  // namespace
