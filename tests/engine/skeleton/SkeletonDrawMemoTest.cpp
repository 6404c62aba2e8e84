// Characters drawn from remembered shapes look exactly like characters drawn from scratch: one offscreen
// system draws frame after frame (its span fills and strokes remember what they built, the characters keep
// their world shapes and screen points), and after each kind of change, once it drew, the characters forget
// what they kept and a new system, which remembers nothing, draws the same frame; the two surfaces must
// match pixel for pixel, and each character's kept world shapes must be the ones it builds anew. Two cameras
// see the characters, the second small and from afar like the play screen's minimap.

#include <stdlib.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/object/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "tests/engine/skeleton/SkeletonTestData.hpp"
#include "tests/support/EngineFixture.hpp"

using namespace engine;

namespace {

// Every kind of attachment with an outline, two more skins (one only thickens an outline), a second badge for
// the slot, an idle that turns the head and the arm.
const char* const PUPPET = R"({
  "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 0.2},
            {"name": "head", "parent": "body", "y": 1.1, "rotation": 8},
            {"name": "arm", "parent": "body", "x": 0.35, "y": 0.7, "rotation": -35}],
  "slots": [{"name": "arm", "bone": "arm", "attachment": "arm"},
            {"name": "body", "bone": "body", "attachment": "body"},
            {"name": "badge", "bone": "body", "attachment": "star", "color": "ffffffe0"},
            {"name": "head", "bone": "head", "attachment": "head"}],
  "skins": {
    "default": {
      "arm": {"arm": {"type": "line", "points": [0, 0, 0.5, -0.1, 0.8, 0.2], "width": 0.12, "fill": "e0b080",
                      "outline": "302020", "outlineWidth": 0.03}},
      "body": {"body": {"type": "rect", "x": -0.35, "y": 0, "width": 0.7, "height": 1, "radius": 0.15,
                        "fill": "3366cc", "outline": "112244", "outlineWidth": 0.05}},
      "badge": {"star": {"type": "polygon", "points": [-0.15, 0.5, 0.15, 0.45, 0.2, 0.75, -0.1, 0.8],
                         "fill": "ffd030", "outline": "805000", "outlineWidth": 0.03},
                "shield": {"type": "polygon", "points": [-0.2, 0.4, 0.2, 0.4, 0.15, 0.8, -0.15, 0.85, -0.25, 0.6],
                           "fill": "c0c0d0", "outline": "404050", "outlineWidth": 0.04}},
      "head": {"head": {"type": "circle", "x": 0, "y": 0.3, "radius": 0.32, "fill": "f0c8a0",
                        "outline": "402818", "outlineWidth": 0.04}}},
    "skin/thick": {
      "head": {"head": {"type": "circle", "x": 0, "y": 0.3, "radius": 0.32, "fill": "f0c8a0",
                        "outline": "402818", "outlineWidth": 0.09}}},
    "skin/red": {
      "body": {"body": {"type": "rect", "x": -0.4, "y": 0, "width": 0.8, "height": 0.95, "radius": 0.2,
                        "fill": "cc3333", "outline": "441111", "outlineWidth": 0.06}}}},
  "animations": {"idle": {"duration": 1, "bones": {
    "head": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 24}]},
    "arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": -40}]}}}}
})";

class SkeletonDrawMemoTest : public enginetest::EngineTest {
protected:
    static void SetUpTestSuite() { ::setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    void SetUp() override {
        auto& eye = GameObject::Create("Main Camera");
        eye.tag = "MainCamera";
        eye.transform().SetPosition({0.1f, 1.1f, -10});
        main = &eye.AddComponent<Camera>();
        main->orthographicSize = 3.5f;
        main->backgroundColor = {0.1f, 0.12f, 0.22f, 1};
        auto& far = GameObject::Create("Map Camera");
        far.transform().SetPosition({0.5f, 0.5f, -10});
        map = &far.AddComponent<Camera>();
        map->orthographicSize = 9;
        map->depth = 1;
        map->viewport = {0.62f, 0.71f, 0.33f, 0.25f};
        map->backgroundColor = {0.05f, 0.05f, 0.08f, 1};

        data = skeletontest::Parse(PUPPET);
        ASSERT_TRUE(data);
        for (float x : {-0.9f, 0.8f}) {
            auto& go = GameObject::Create("Puppet");
            go.transform().SetPosition({x, 0, 0});
            SkeletonAnimation& p = go.AddComponent<SkeletonAnimation>(data);
            p.sortingLayer = "Characters";
            // Held at a time of its idle: a frame changes only what the case changes.
            TrackEntry& idle = p.GetAnimationState().SetAnimation(0, "idle", true);
            idle.timeScale = 0;
            idle.trackTime = 0.3;
            puppets.push_back(&p);
        }

        warm = Make();
        ASSERT_TRUE(warm);
        Tick(3);
    }

    std::unique_ptr<RenderSystem> Make() {
        RenderOptions options;
        options.backend = RenderOptions::Backend::Offscreen;
        options.width = 360;
        options.height = 640;
        std::string error;
        std::unique_ptr<RenderSystem> system = CreateRenderSystem(options, &error);
        EXPECT_TRUE(system) << error;
        return system;
    }

    static Image Surface(RenderSystem& system) {
        Image image;
        EXPECT_TRUE(system.Device().ReadPixels(image));
        return image;
    }

    /// One more frame in the warm system; then, the scene unchanged, the characters forget what they kept
    /// and a new system draws its first frame. The same pixels in both.
    void ExpectSameAsFromScratch(const std::string& step) {
        SCOPED_TRACE(step);
        Tick();
        const Image a = Surface(*warm);
        // Each character's kept world shapes are the ones it builds now.
        for (const SkeletonAnimation* p : puppets) ExpectSameItems(p->DrawnList(), *p);
        for (SkeletonAnimation* p : puppets) p->ForgetDrawn();
        std::unique_ptr<RenderSystem> fresh = Make();
        ASSERT_TRUE(fresh);
        Tick();
        const Image b = Surface(*fresh);
        ASSERT_EQ(a.rgba.size(), b.rgba.size());
        int differ = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x)
                if (!(a.Pixel(x, y) == b.Pixel(x, y)) && differ++ == 0) {
                    firstX = x;
                    firstY = y;
                }
        EXPECT_EQ(differ, 0) << "first at (" << firstX << ", " << firstY << ")";
    }

    static void ExpectSameItems(std::span<const SkeletonDrawItem> drawn, const SkeletonAnimation& p) {
        std::vector<SkeletonDrawItem> now;
        p.BuildDrawList(now);
        ASSERT_EQ(drawn.size(), now.size());
        for (std::size_t i = 0; i < now.size(); ++i) {
            const SkeletonDrawItem &a = drawn[i], &b = now[i];
            EXPECT_TRUE(a.shape == b.shape && a.points == b.points && a.centre == b.centre &&
                        a.radius == b.radius && a.width == b.width && a.closed == b.closed &&
                        a.slot == b.slot && a.color.r == b.color.r && a.color.g == b.color.g &&
                        a.color.b == b.color.b && a.color.a == b.color.a)
                << "item " << i;
        }
    }

public:
    // What the cases change.
    TrackEntry& Idle(int i) { return *puppets[static_cast<size_t>(i)]->GetAnimationState().GetCurrent(0); }
    Skeleton& Pose(int i) { return puppets[static_cast<size_t>(i)]->GetSkeleton(); }

    SkeletonDataPtr data;
    Camera* main = nullptr;
    Camera* map = nullptr;
    std::vector<SkeletonAnimation*> puppets;
    std::unique_ptr<RenderSystem> warm;
};

TEST_F(SkeletonDrawMemoTest, RememberedShapesDrawWhatShapesBuiltAfreshDraw) {
    ExpectSameAsFromScratch("nothing changed");
    const struct {
        const char* what;
        std::function<void(SkeletonDrawMemoTest&)> change;
    } cases[] = {
        {"bones turned (the idle moved on)", [](auto& t) { t.Idle(0).trackTime = 0.55; }},
        {"a bone turned back to where it was", [](auto& t) { t.Idle(0).trackTime = 0.3; }},
        {"the character moved a hair",
         [](auto& t) {
             t.puppets[1]->transform().SetPosition({0.8f + 1e-4f, 0, 0});
         }},
        {"the character moved a pixel",
         [](auto& t) {
             t.puppets[1]->transform().SetPosition({0.8f + 1.0f / 91, 0, 0});
         }},
        {"the character turned and grew",
         [](auto& t) {
             t.puppets[1]->transform().SetEulerAngles({0, 0, 11});
             t.puppets[1]->transform().SetLocalScale({1.15f, 1.15f, 1});
         }},
        {"an attachment was swapped", [](auto& t) { t.Pose(0).SetAttachment("badge", "shield"); }},
        {"an attachment was hidden", [](auto& t) { t.Pose(1).SetAttachment("badge", ""); }},
        {"a slot changed colour",
         [](auto& t) {
             t.Pose(0).FindSlot("body")->baseColor = {1, 0.6f, 0.6f, 1};
         }},
        {"the skin changed", [](auto& t) { t.Pose(1).SetSkin("skin/red"); }},
        {"a skin with thicker outlines on the same shapes", [](auto& t) { t.Pose(0).SetSkin("skin/thick"); }},
        // Shapes first built within a clip and then drawn in a larger one: the rows the clip had cut are
        // there.
        {"the character moved under a clip that cuts it",
         [](auto& t) {
             t.Idle(1).trackTime = 0.8;
             t.puppets[1]->worldClip = WorldBox{{0.7f, 0.5f}, {3, 1.45f}};
         }},
        {"the clip grew over the same shapes",
         [](auto& t) {
             t.puppets[1]->worldClip = WorldBox{{0.2f, -0.5f}, {3, 2.6f}};
         }},
        {"the skeleton faded", [](auto& t) { t.Pose(0).SetAlpha(0.6f); }},
        {"the renderer faded", [](auto& t) { t.puppets[1]->alpha = 0.45f; }},
        {"the skeleton was mirrored", [](auto& t) { t.Pose(1).SetFlipX(true); }},
        {"the camera moved",
         [](auto& t) {
             t.main->transform().SetPosition({0.27f, 0.83f, -10});
         }},
        {"the camera zoomed", [](auto& t) { t.main->orthographicSize = 2.9f; }},
        {"the small camera zoomed", [](auto& t) { t.map->orthographicSize = 7.3f; }},
        {"the small camera's rectangle moved",
         [](auto& t) {
             t.map->viewport = {0.55f, 0.7f, 0.33f, 0.25f};
         }},
    };
    for (const auto& c : cases) {
        c.change(*this);
        ExpectSameAsFromScratch(c.what);
        // The frame after holds what was just built.
        ExpectSameAsFromScratch(std::string(c.what) + ", a frame later");
    }
}

}  // namespace
