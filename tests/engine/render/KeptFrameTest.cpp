// The static layer and the kept frames change no pixel: two offscreen systems draw the same scene, one
// with both (the default) and one drawing everything every frame, and their surfaces are compared pixel for
// pixel after every kind of change, at a portrait, a landscape and an odd size.

#include <stdlib.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/SdlRenderDevice.hpp"
#include "engine/render/ShapeRenderer.hpp"
#include "engine/render/TextMesh.hpp"
#include "tests/support/EngineFixture.hpp"

using namespace engine;

namespace {

struct Size {
    int width, height;
};

class KeptFrameTest : public enginetest::EngineTest, public ::testing::WithParamInterface<Size> {
protected:
    static void SetUpTestSuite() { ::setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    void SetUp() override {
        auto& eye = GameObject::Create("Main Camera");
        eye.tag = "MainCamera";
        eye.transform().SetPosition({0.3f, -0.2f, -10});
        camera = &eye.AddComponent<Camera>();
        camera->orthographicSize = 4;
        camera->backgroundColor = {0.1f, 0.12f, 0.22f, 1};
        BuildCastle();
    }

    /// The two systems on the renderers named; false when one of them is not what was asked for.
    bool Make(RendererChoice keptRenderer = RendererChoice::Software,
              RendererChoice plainRenderer = RendererChoice::Software) {
        RenderOptions options;
        options.backend = RenderOptions::Backend::Offscreen;
        options.width = GetParam().width;
        options.height = GetParam().height;
        std::string error;
        options.renderer = keptRenderer;
        kept.reset();
        plain.reset();
        kept = CreateRenderSystem(options, &error);
        EXPECT_TRUE(kept) << error;
        options.renderer = plainRenderer;
        plain = CreateRenderSystem(options, &error);
        EXPECT_TRUE(plain) << error;
        if (!kept || !plain) return false;
        const auto software = [](RenderSystem& s) {
            return static_cast<SdlRenderDevice&>(s.Device()).Software();
        };
        if (software(*kept) != (keptRenderer == RendererChoice::Software) ||
            software(*plain) != (plainRenderer == RendererChoice::Software))
            return false;
        plain->SetStaticCache(false);
        plain->Device().SetKeepFrames(false);
        EXPECT_TRUE(kept->Device().KeepFrames());

        // The UI over the world: an opaque bar and a translucent panel.
        for (RenderSystem* system : {kept.get(), plain.get()})
            system->AddOverlay([this](RenderDevice& device) {
                const Vec2 size = device.OutputSize();
                device.FillRect({0, 0, size.x, size.y * 0.08f}, {0.2f, 0.1f, 0.3f, 1});
                device.FillRoundedRect({size.x * 0.6f, size.y * 0.85f, size.x * 0.3f, 40}, 12,
                                       {1, 1, 1, panelAlpha});
            });
        return true;
    }

    // Rooms of walls, brick joints, doors with frames, a translucent shade and a cut decoration: the kinds
    // of shapes the castle is made of, all static; a character and a label move over them.
    void BuildCastle() {
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                auto& room = GameObject::Create("Room");
                room.transform().SetPosition({(col - 1) * 3.1f, (row - 1) * 2.05f, 0});
                auto& walls = room.AddComponent<ShapeRenderer>();
                walls.sortingLayer = "Background";
                walls.isStatic = true;
                walls.shapes.push_back(Shape::Box({0, 0}, {3, 2}, {0.4f, 0.36f, 0.46f, 1}));
                for (float y = -0.7f; y < 1; y += 0.45f) {
                    walls.shapes.push_back(
                        Shape::Line({-1.5f, y}, {1.5f, y}, 0.04f, {0.33f, 0.29f, 0.39f, 1}));
                    walls.shapes.push_back(Shape::Line({0.37f * row, y}, {0.37f * row + 0.1f, y + 0.45f},
                                                       0.03f, {0.33f, 0.29f, 0.39f, 1}));
                }
                walls.shapes.push_back(
                    Shape::RoundedRect({-1.1f, -0.4f}, {0.5f, 1.1f}, 0.2f, {0.2f, 0.13f, 0.09f, 1})
                        .WithOutline({0.62f, 0.56f, 0.5f, 1}, 0.06f));
                walls.shapes.push_back(Shape::Circle({0.9f, 0.5f}, 0.17f, {1, 0.55f, 0.1f, 1}));
                walls.shapes.push_back(Shape::Box({0, 0}, {3, 2}, {0, 0, 0, 1})
                                           .WithOutline({0.13f, 0.11f, 0.15f, 1}, 0.1f, false));
                auto& deco = GameObject::Create("Deco", &room.transform()).AddComponent<ShapeRenderer>();
                deco.sortingLayer = "Background";
                deco.sortingOrder = 3;
                deco.isStatic = true;
                deco.worldClip =
                    WorldBox{{-1.5f + room.transform().Position().x, -1 + room.transform().Position().y},
                             {1.2f + room.transform().Position().x, 0.8f + room.transform().Position().y}};
                deco.shapes.push_back(Shape::Polygon({{0.6f, 1.2f}, {1.6f, 1.0f}, {1.4f, 0.2f}, {0.7f, 0.4f}},
                                                     {0.7f, 0.12f, 0.16f, 0.8f}));
                rooms.push_back(&walls);
            }
        auto& hero = GameObject::Create("Hero");
        body = &hero.AddComponent<ShapeRenderer>();
        body->sortingLayer = "Characters";
        body->shapes.push_back(
            Shape::Circle({0, 0.3f}, 0.3f, {0.95f, 0.8f, 0.6f, 1}).WithOutline({0.1f, 0.1f, 0.1f, 1}, 0.05f));
        body->shapes.push_back(
            Shape::Polygon({{-0.3f, 0}, {0.3f, 0}, {0.2f, -0.6f}, {-0.2f, -0.6f}}, {0.2f, 0.4f, 0.9f, 0.9f}));
        auto& text = GameObject::Create("Label", &hero.transform());
        text.transform().SetLocalPosition({0, 0.9f, 0});
        label = &text.AddComponent<TextMesh>();
        label->sortingLayer = "Foreground";
        label->text = "10";
        label->size = 0.4f;
    }

    static Image Surface(RenderSystem& system) {
        Image image;
        EXPECT_TRUE(system.Device().ReadPixels(image));
        return image;
    }

    /// One frame in both systems. Exactly the same pixels, or with `near`, at most that fraction of pixels
    /// further apart than a few levels (two renderers place the edges of shapes differently).
    void ExpectSamePicture(const std::string& step, float near = 0) {
        SCOPED_TRACE(step);
        // An accelerated back buffer is undefined once presented: read it at the end of the frame instead.
        Image shotA, shotB;
        int idA = 0, idB = 0;
        if (readInFrame) {
            idA = kept->AddOverlay([&shotA](RenderDevice& d) { d.ReadPixels(shotA); }, 1 << 20);
            idB = plain->AddOverlay([&shotB](RenderDevice& d) { d.ReadPixels(shotB); }, 1 << 20);
        }
        Tick();
        if (readInFrame) {
            kept->RemoveOverlay(idA);
            plain->RemoveOverlay(idB);
        }
        const Image a = readInFrame ? shotA : Surface(*kept), b = readInFrame ? shotB : Surface(*plain);
        ASSERT_EQ(a.width, GetParam().width);
        ASSERT_EQ(a.height, b.height);
        ASSERT_EQ(a.rgba.size(), b.rgba.size());
        if (near > 0) {
            int far = 0;
            for (int y = 0; y < a.height; ++y)
                for (int x = 0; x < a.width; ++x) {
                    const Color8 p = a.Pixel(x, y), q = b.Pixel(x, y);
                    if (std::abs(p.r - q.r) > 8 || std::abs(p.g - q.g) > 8 || std::abs(p.b - q.b) > 8) ++far;
                }
            EXPECT_LE(far, static_cast<int>(near * static_cast<float>(a.width * a.height)))
                << far << " pixels differ";
            return;
        }
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                const Color8 p = a.Pixel(x, y), q = b.Pixel(x, y);
                if (!(Color8{p.r, p.g, p.b, 255} == Color8{q.r, q.g, q.b, 255})) {
                    ADD_FAILURE() << "pixel (" << x << ", " << y << "): " << int(p.r) << "," << int(p.g)
                                  << "," << int(p.b) << " kept, " << int(q.r) << "," << int(q.g) << ","
                                  << int(q.b) << " drawn whole";
                    return;
                }
            }
    }

    const RenderStats& Stats() const { return kept->Device().Stats(); }

    std::unique_ptr<RenderSystem> kept, plain;
    Camera* camera = nullptr;
    ShapeRenderer* body = nullptr;
    TextMesh* label = nullptr;
    std::vector<ShapeRenderer*> rooms;
    float panelAlpha = 0.5f;
    bool readInFrame = false;
};

TEST_P(KeptFrameTest, CachedAndKeptFramesMatchFramesDrawnWhole) {
    ASSERT_TRUE(Make());
    ExpectSamePicture("first frame");
    EXPECT_EQ(Stats().layerPaints, 1u) << "the castle is painted once";

    const RenderStats before = Stats();
    ExpectSamePicture("nothing changed");
    EXPECT_EQ(Stats().framesKept, before.framesKept + 1) << "a still frame is not drawn";
    EXPECT_EQ(Stats().layerPaints, before.layerPaints);

    body->transform().SetPosition({0.37f, 0.21f, 0});
    ExpectSamePicture("the character moved");
    EXPECT_EQ(Stats().framesPartial, before.framesPartial + 1) << "only around the character";
    EXPECT_EQ(Stats().layerPaints, before.layerPaints) << "the castle stays";

    label->text = "125";
    ExpectSamePicture("the label changed");
    panelAlpha = 0.8f;
    ExpectSamePicture("the UI changed");

    camera->transform().SetPosition({1.13f, 0.47f, -10});
    ExpectSamePicture("the camera moved");
    EXPECT_EQ(Stats().layerPaints, before.layerPaints + 1) << "a new view paints the castle again";
    camera->orthographicSize = 2.7f;
    ExpectSamePicture("the camera zoomed");
    EXPECT_EQ(Stats().layerPaints, before.layerPaints + 2);

    rooms[4]->shapes[0].fill = {0.6f, 0.3f, 0.3f, 1};
    ExpectSamePicture("a wall changed colour");
    rooms[1]->gameObject().SetActive(false);
    ExpectSamePicture("a room was hidden");
    auto& added = GameObject::Create("Added").AddComponent<ShapeRenderer>();
    added.sortingLayer = "Background";
    added.isStatic = true;
    added.shapes.push_back(Shape::Circle({0.5f, 0.5f}, 0.8f, {0.2f, 0.8f, 0.3f, 0.6f}));
    ExpectSamePicture("a static shape was added");
    Object::Destroy(&added.gameObject());
    ExpectSamePicture("it was removed");
    EXPECT_EQ(Stats().layerPaints, before.layerPaints + 6);
}

// Where an accelerated renderer runs (OpenGL on a GPU, or a software OpenGL standing in for one): the kept
// frames on it show what it draws whole, and what the software renderer draws.
TEST_P(KeptFrameTest, TheAcceleratedRendererShowsTheSamePicture) {
#if defined(__SANITIZE_ADDRESS__)
    // A software OpenGL driver loaded at run time keeps allocations the leak checker reports as ours.
    GTEST_SKIP() << "OpenGL drivers are not checked for leaks";
#endif
    if (!Make(RendererChoice::Accelerated, RendererChoice::Accelerated))
        GTEST_SKIP() << "no accelerated renderer here";
    readInFrame = true;
    ExpectSamePicture("first frame");
    body->transform().SetPosition({0.37f, 0.21f, 0});
    ExpectSamePicture("the character moved");
    camera->orthographicSize = 2.7f;
    ExpectSamePicture("the camera zoomed");

    plain.reset();
    ASSERT_TRUE(Make(RendererChoice::Accelerated, RendererChoice::Software));
    ExpectSamePicture("accelerated beside software", 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, KeptFrameTest,
                         ::testing::Values(Size{720, 1280}, Size{1280, 720}, Size{333, 517}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
