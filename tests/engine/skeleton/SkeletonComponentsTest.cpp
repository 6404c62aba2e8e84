/*
 * Runs the skeleton components inside the engine's frames, with the sample skeleton from the test
 * assets. Puppet makes an object that carries a SkeletonAnimation; a test sets an animation on its
 * state, lets Tick run some frames, and reads back track times, bone positions or draw counts.
 * Other tests build the same components from template values, as authored content would. The
 * library is registered while the fixture's members are made, before the constructor body sets the
 * asset root, so skeletons are asked for from the test bodies on.
 */
#include <memory>
#include <string>

#include "engine/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/NullRenderDevice.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/skeleton/BoneFollower.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/skeleton/SkeletonComponents.hpp"
#include "engine/skeleton/SkeletonLibrary.hpp"
#include "engine/time/Time.hpp"
#include "tests/engine/skeleton/SkeletonTestData.hpp"
#include "tests/support/EngineFixture.hpp"

using namespace engine;

namespace {

class SkeletonComponentsTest : public enginetest::EngineTest {
protected:
    SkeletonComponentsTest() { engine.Assets().SetRoot(skeletontest::AssetsDir()); }

    // The position is in world space even when a parent is given, and it is set before the
    // component is added.
    SkeletonAnimation& Puppet(Vec3 at, Transform* parent = nullptr) {
        auto& go = GameObject::Create("puppet", parent);
        go.transform().SetPosition(at);
        return go.AddComponent<SkeletonAnimation>(library->Get("Skeletons/sample"));
    }

    std::shared_ptr<SkeletonLibrary> library = RegisterSkeletonComponents(engine.Assets());
};

TEST_F(SkeletonComponentsTest, StepsByScaledTimeOrUnscaledWhenAsked) {
    auto& scaled = Puppet({});
    auto& unscaled = Puppet({});
    unscaled.unscaledTime = true;
    TrackEntry& a = scaled.GetAnimationState().SetAnimation(0, "idle", true);
    TrackEntry& b = unscaled.GetAnimationState().SetAnimation(0, "idle", true);
    Time::SetTimeScale(0.5f);
    // 30 frames of 0.02 s make 0.6 s, of which the scaled puppet sees half, 0.3 s.
    Tick(30, 0.02f);
    EXPECT_NEAR(a.trackTime, 0.3, 1e-5);
    EXPECT_NEAR(b.trackTime, 0.6, 1e-5);
    Time::SetTimeScale(0);
    // Another 0.2 s pass. The unscaled puppet goes on from 0.6 to 0.8, while a time scale of 0
    // holds the other at 0.3.
    Tick(10, 0.02f);
    EXPECT_NEAR(a.trackTime, 0.3, 1e-5) << "the game's pause stops it";
    EXPECT_NEAR(b.trackTime, 0.8, 1e-5);
}

TEST_F(SkeletonComponentsTest, RootMotionIsReadableWhenTheMoveCompletes) {
    // The game plays a move, then shifts the object by how far the bone travelled.
    auto& puppet = Puppet({5, 2, 0});
    // Read before an animation is set, so this is the setup pose: the hip stands one unit above
    // the object at (5, 2).
    const Vec3 start = *puppet.BoneWorldPosition("hip");
    Vec3 end;
    puppet.GetAnimationState().SetAnimation(0, "jump", false).Complete().Add([&](TrackEntry&) {
        // The pose must already be the final one when the completion is reported. The hip has then
        // gone from (5, 3) to (5.5, 6.05), so a game would shift the object by (0.5, 3.05).
        end = *puppet.BoneWorldPosition("hip");
    });
    Tick(70);
    EXPECT_TRUE(NearlyEqual(start, Vec3(5, 3, 0)));
    EXPECT_TRUE(NearlyEqual(end, Vec3(5.5f, 6.05f, 0), 1e-4f));
}

TEST_F(SkeletonComponentsTest, BoneFollowerStandsOnItsBoneEachFrame) {
    struct Case {
        const char* what;
        Vec3 euler;  // of the skeleton's object
        Vec3 expected;
    };
    // At the end of the jump the hip is 0.5 to the side of the object at x 5. Half a turn about y
    // flips that offset, giving 4.5 in place of 5.5, and leaves the height alone.
    const Case cases[] = {
        {"facing right", {0, 0, 0}, {5.5f, 6.05f, 0}},
        {"turned to face left, the bone is mirrored", {0, 180, 0}, {4.5f, 6.05f, 0}},
    };
    for (const Case& c : cases) {
        auto& puppet = Puppet({5, 2, 0});
        puppet.transform().SetLocalEulerAngles(c.euler);
        auto& marker = GameObject::Create("hipMarker", &puppet.transform());
        // Starts the marker away from the bone, so that it cannot pass by standing still.
        marker.transform().SetLocalPosition({0, 0, 3});
        auto& follower = marker.AddComponent<BoneFollower>();
        follower.boneName = "hip";
        puppet.GetAnimationState().SetAnimation(0, "jump", false);
        Tick();
        // The test never sets skeletonAnimation; by the end of the first frame the follower has
        // looked it up among its parents.
        EXPECT_EQ(follower.skeletonAnimation.Get(), &puppet) << "found above it";
        Tick(70);
        const Vec3 at = marker.transform().Position();
        // Depth is left out of the comparison by putting 0 in place of the marker's z.
        EXPECT_TRUE(NearlyEqual(Vec3(at.x, at.y, 0), c.expected, 1e-4f))
            << c.what << ": " << at.x << ", " << at.y;
        Object::Destroy(&puppet.gameObject());
        Tick();
    }
}

TEST_F(SkeletonComponentsTest, BoneFollowerMayTurnWithTheBone) {
    auto& puppet = Puppet({});
    auto& marker = GameObject::Create("hand");
    auto& follower = marker.AddComponent<BoneFollower>();
    // This marker is not a child of the puppet, so there is nothing above it to find and the
    // skeleton has to be given.
    follower.skeletonAnimation = &puppet;
    follower.boneName = "hand";
    follower.followRotation = true;
    Tick();
    EXPECT_NEAR(marker.transform().EulerAngles().z, -90, 1e-3f);
    EXPECT_TRUE(NearlyEqual(marker.transform().Position(), Vec3(0.35f, 1.2f, 0), 1e-4f));
    follower.boneName = "tail";
    // A bone name the skeleton does not have makes Follow report false instead of failing.
    EXPECT_FALSE(follower.Follow());
    Object::Destroy(&puppet.gameObject());
    Tick();
    EXPECT_FALSE(follower.Follow()) << "the skeleton is gone: nothing to follow, nothing dangling";
}

TEST_F(SkeletonComponentsTest, TemplateBuildsAPlayingSkeletonAndItsFollower) {
    auto values = AuthoredValues::Parse(R"({"name": "hero", "components": [{"type": "SkeletonAnimation",
        "skeleton": "Skeletons/sample", "skin": "skin/skin_01", "animation": "walk", "sortingLayer": "Characters",
        "sortingOrder": 3, "alpha": 0.5, "timeScale": 2}],
        "children": [{"name": "hip", "components": [{"type": "BoneFollower", "bone": "hip"}]}]})");
    GameObject* hero = nullptr;
    {
        ConstructionScope scope;
        hero = &GameObject::Create("hero");
        engine.Assets().BuildFromValues(*hero, values);
    }
    auto* puppet = hero->GetComponent<SkeletonAnimation>();
    ASSERT_TRUE(puppet);
    EXPECT_EQ(puppet->sortingLayer, "Characters");
    EXPECT_EQ(puppet->sortingOrder, 3);
    EXPECT_FLOAT_EQ(puppet->Alpha(), 0.5f);
    EXPECT_EQ(puppet->GetSkeleton().GetSkin().Name(), "skin/skin_01");
    ASSERT_TRUE(puppet->GetAnimationState().GetCurrent(0));
    EXPECT_EQ(puppet->GetAnimationState().GetCurrent(0)->AnimationName(), "walk");
    // The template says nothing about looping, so this is the default for an animation it names.
    EXPECT_TRUE(puppet->GetAnimationState().GetCurrent(0)->loop);
    Tick();
    // The template's timeScale of 2 makes one frame count double on the track.
    EXPECT_NEAR(puppet->GetAnimationState().GetCurrent(0)->trackTime, 2 * enginetest::STEP, 1e-6);
    auto* follower = hero->transform().Find("hip")->gameObject().GetComponent<BoneFollower>();
    ASSERT_TRUE(follower);
    EXPECT_EQ(follower->skeletonAnimation.Get(), puppet);
}

TEST_F(SkeletonComponentsTest, TemplateWithAMissingSkeletonStillGivesAComponent) {
    // The capture has to stand before the template is built, because that is when the missing
    // asset is asked for.
    LogCapture log;
    GameObject& go = GameObject::Create("ghost");
    engine.Assets().BuildFromValues(go, AuthoredValues::Parse(R"({"components": [{"type": "SkeletonAnimation",
        "skeleton": "Skeletons/nobody", "animation": "idle"}]})"));
    auto* puppet = go.GetComponent<SkeletonAnimation>();
    ASSERT_TRUE(puppet) << "so a wrapper that waits for its animation still hears the completion";
    bool completed = false;
    // There is no skeleton data and so no "idle" to find, yet SetAnimation must still hand out an
    // entry that completes within the next frame.
    puppet->GetAnimationState().SetAnimation(0, "idle", false).Complete().Add([&](TrackEntry&) {
        completed = true;
    });
    Tick();
    EXPECT_TRUE(completed);
    EXPECT_TRUE(log.Contains("no readable skeleton asset \"Skeletons/nobody\""));
}

class SkeletonDrawTest : public SkeletonComponentsTest {
protected:
    SkeletonDrawTest() {
        auto nullDevice = std::make_unique<NullRenderDevice>(Vec2{720, 1280});
        // Taken before the device moves into the render system, which owns it from then on; the
        // pointer is good as long as the system lives.
        device = nullDevice.get();
        system = std::make_unique<RenderSystem>(engine, std::move(nullDevice));
        auto& eye = GameObject::Create("Main Camera");
        eye.transform().SetPosition({0, 0, -10});
        eye.AddComponent<Camera>().clearBackground = false;
    }
    NullRenderDevice* device = nullptr;
    std::unique_ptr<RenderSystem> system;
};

TEST_F(SkeletonDrawTest, DrawsInTheWorldPass) {
    auto& puppet = Puppet({});
    // Clears the counts, so that those below belong to a single frame.
    device->ResetStats();
    Tick();
    // Legs and torso are filled shapes, arms are lines, the head a disc; torso and head have outlines.
    EXPECT_EQ(device->Stats().polygons, 3u);
    EXPECT_EQ(device->Stats().lines, 2u);
    EXPECT_EQ(device->Stats().circles, 1u);
    EXPECT_EQ(device->Stats().outlines, 2u);
    puppet.SetAlpha(0);
    device->ResetStats();
    Tick();
    EXPECT_EQ(device->Stats().triangles, 0u) << "a faded-out skeleton draws nothing";
}

}  // namespace
