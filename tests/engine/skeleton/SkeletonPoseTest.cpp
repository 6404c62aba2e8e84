/*
 * Checks how local bone poses become world transforms, and what a skeleton does without data.
 * Chain writes a four-bone skeleton as JSON, the loader reads it, and the tests compare world
 * positions, rotations and matrix entries with values worked out by hand. A bone's pose and its
 * world transform are separate state: after a change to the pose or the flip, UpdateWorldTransform
 * has to run before world values are read.
 */
#include <limits>
#include <string>

#include "engine/skeleton/Skeleton.hpp"
#include "tests/engine/skeleton/SkeletonTestData.hpp"

using namespace engine;

namespace {

// root -> upper -> lower -> tip, each bone's fields given by the case.
std::string Chain(const std::string& root, const std::string& upper, const std::string& lower) {
    // An empty parent leaves the key out, which makes the bone a root. The fields are pasted in as
    // they are, so they must be JSON members without a leading comma; the comma is added only when
    // there are any.
    const auto bone = [](const char* name, const char* parent, const std::string& fields) {
        std::string b = R"({"name": ")" + std::string(name) + "\"";
        if (*parent) b += R"(, "parent": ")" + std::string(parent) + "\"";
        return b + (fields.empty() ? "" : ", " + fields) + "}";
    };
    return R"({"bones": [)" + bone("root", "", root) + ", " + bone("upper", "root", upper) + ", " +
           bone("lower", "upper", lower) + ", " + bone("tip", "lower", R"("x": 1)") + "]}";
}

TEST(SkeletonPose, SetupWorldTransformsFollowTheParentChain) {
    struct Case {
        const char* what;
        std::string json;
        Vec2 lower, tip;
        float tipRotation;
    };
    // Offsets pass through every bone above them. In the mirror row the lower bone sits at -(2 +
    // 1) = -3, and the tip's offset at 30 degrees, (0.866, 0.5), flips to (-0.866, 0.5). That
    // lands at (-3.866, 0.5) and points to 150 degrees.
    const Case cases[] = {
        {"translations add up", Chain(R"("x": 1, "y": 2)", R"("x": 3)", R"("y": 1)"), {4, 3}, {5, 3}, 0},
        {"a parent's rotation turns its children",
         Chain(R"("rotation": 90)", R"("x": 2)", R"("x": 1)"),
         {0, 3},
         {0, 4},
         90},
        {"rotations add up",
         Chain(R"("rotation": 45)", R"("rotation": 45, "x": 1)", R"("x": 1)"),
         {0.70710678f, 1.70710678f},
         {0.70710678f, 2.70710678f},
         90},
        {"a parent's scale stretches child offsets",
         Chain(R"("scaleX": 2, "scaleY": 3)", R"("x": 1, "y": 1)", R"("x": 1)"),
         {4, 3},
         {6, 3},
         0},
        {"scale then rotation: a turned child of a stretched parent is sheared",
         Chain(R"("scaleX": 2)", R"("rotation": 90)", R"("x": 1)"),
         {0, 1},
         {0, 2},
         90},
        {"a bone's scale stretches everything below it",
         Chain("", R"("scaleX": 3, "x": 1)", R"("x": 1)"),
         {4, 0},
         {7, 0},
         0},
        {"a negative scale mirrors",
         Chain(R"("scaleX": -1)", R"("x": 2)", R"("x": 1, "rotation": 30)"),
         {-3, 0},
         {-3.8660254f, 0.5f},
         150},
    };
    for (const Case& c : cases) {
        auto data = skeletontest::Parse(c.json);
        ASSERT_TRUE(data) << c.what;
        // World values are read straight after construction, so the constructor has to leave the
        // setup pose already updated.
        Skeleton skeleton(data);
        const Bone& lower = *skeleton.FindBone("lower");
        const Bone& tip = *skeleton.FindBone("tip");
        EXPECT_TRUE(NearlyEqual(Vec3(lower.WorldPosition()), Vec3(c.lower), 1e-4f))
            << c.what << ": lower at " << lower.world.x << ", " << lower.world.y;
        EXPECT_TRUE(NearlyEqual(Vec3(tip.WorldPosition()), Vec3(c.tip), 1e-4f))
            << c.what << ": tip at " << tip.world.x << ", " << tip.world.y;
        EXPECT_NEAR(tip.WorldRotation(), c.tipRotation, 1e-3f) << c.what;
    }
}

TEST(SkeletonPose, ShearedChildKeepsItsAxesApart) {
    // A child turned 90 degrees under a parent stretched 2x along x: its x axis now points along the parent's
    // y (unstretched) and its y axis along the parent's x (stretched).
    Skeleton skeleton(skeletontest::Parse(Chain(R"("scaleX": 2)", R"("rotation": 90)", "")));
    // The columns are the bone's axes in the world: (a, c) is x and (b, d) is y. The turn gives x
    // (0, 1) and y (-1, 0), and doubling along x then leaves (0, 1) and (-2, 0).
    const Matrix2D& m = skeleton.FindBone("upper")->world;
    EXPECT_NEAR(m.a, 0, 1e-6f);
    EXPECT_NEAR(m.c, 1, 1e-6f);
    EXPECT_NEAR(m.b, -2, 1e-6f);
    EXPECT_NEAR(m.d, 0, 1e-6f);
}

TEST(SkeletonPose, FlipXMirrorsAboutTheSkeletonOrigin) {
    Skeleton skeleton(skeletontest::Parse(Chain(R"("x": 1)", R"("x": 1)", R"("y": 1)")));
    skeleton.SetFlipX(true);
    // Without the flip the tip is at (1 + 1 + 1, 1) = (3, 1). Mirroring negates x for the whole
    // chain and leaves y alone.
    skeleton.UpdateWorldTransform();
    EXPECT_TRUE(NearlyEqual(Vec3(*skeleton.BoneWorldPosition("tip")), Vec3(-3, 1), 1e-5f));
}

TEST(SkeletonPose, ChangedLocalPosesTakeEffectAtTheNextUpdateAndResetToSetup) {
    Skeleton skeleton(skeletontest::Parse(Chain("", R"("x": 1)", R"("x": 1)")));
    skeleton.FindBone("root")->pose.rotation = 90;
    EXPECT_TRUE(NearlyEqual(Vec3(*skeleton.BoneWorldPosition("tip")), Vec3(3, 0), 1e-5f))
        << "not yet updated";
    // Turning the root by 90 degrees swings the straight chain of length 3 from the x axis onto
    // the y axis, but only once this has run.
    skeleton.UpdateWorldTransform();
    EXPECT_TRUE(NearlyEqual(Vec3(*skeleton.BoneWorldPosition("tip")), Vec3(0, 3), 1e-5f));
    skeleton.SetToSetupPose();
    skeleton.UpdateWorldTransform();
    EXPECT_TRUE(NearlyEqual(Vec3(*skeleton.BoneWorldPosition("tip")), Vec3(3, 0), 1e-5f));
    EXPECT_FALSE(skeleton.BoneWorldPosition("nobody"));
}

TEST(SkeletonPose, EmptySkeletonIsHarmless) {
    // With null data there are no bones, lookups come back empty, and GetSkin still returns a
    // skin, one with an empty name.
    Skeleton skeleton(nullptr);
    skeleton.UpdateWorldTransform();
    EXPECT_TRUE(skeleton.Bones().empty());
    EXPECT_FALSE(skeleton.BoneWorldPosition("root"));
    EXPECT_EQ(skeleton.GetSkin().Name(), "");
}

TEST(SkeletonPose, AlphaStaysWithinZeroAndOne) {
    Skeleton skeleton(nullptr);
    const float cases[][2] = {
        {0.5f, 0.5f}, {1.2f, 1}, {-0.1f, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    // NaN needs its own handling: its comparisons are all false, so an ordinary clamp would pass
    // it through.
    for (const auto& c : cases) {
        skeleton.SetAlpha(c[0]);
        EXPECT_FLOAT_EQ(skeleton.Alpha(), c[1]) << c[0];
    }
}

}  // namespace
