/*
 * Registers the factories that build skeleton components from authored values; the
 * SkeletonAnimation factory holds the library by shared pointer and sets up the component in
 * order, data first, then settings, skin and animation.
 */
#include "engine/skeleton/SkeletonComponents.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "engine/skeleton/BoneFollower.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/skeleton/SkeletonLibrary.hpp"

namespace engine {

std::shared_ptr<SkeletonLibrary> RegisterSkeletonComponents(Resources& resources) {
    auto library = std::make_shared<SkeletonLibrary>(resources);
    resources.RegisterComponent("SkeletonAnimation", [library](GameObject& go, const AuthoredValues& v) {
        const std::string skeleton = v.String("skeleton");
        auto& sa = go.AddComponent<SkeletonAnimation>(skeleton.empty() ? nullptr : library->Get(skeleton));
        // Passing the component's present value as the fallback keeps its default when the key is
        // absent.
        sa.sortingLayer = v.String("sortingLayer", sa.sortingLayer);
        sa.sortingOrder = v.Int("sortingOrder", sa.sortingOrder);
        sa.unscaledTime = v.Bool("unscaledTime", sa.unscaledTime);
        sa.SetAlpha(v.Float("alpha", 1));
        sa.GetSkeleton().SetFlipX(v.Bool("flipX", false));
        sa.GetAnimationState().SetTimeScale(v.Float("timeScale", 1));
        // SetSkin logs and returns false for an unknown skin; the slots then keep what they
        // showed, and the animation below still starts.
        if (const std::string skin = v.String("skin"); !skin.empty() && sa.GetSkeleton().SetSkin(skin))
            sa.GetSkeleton().SetSlotsToSetupPose();
        if (const std::string animation = v.String("animation"); !animation.empty())
            sa.GetAnimationState().SetAnimation(0, animation, v.Bool("loop", true));
    });
    resources.RegisterComponent("BoneFollower", [](GameObject& go, const AuthoredValues& v) {
        auto& follower = go.AddComponent<BoneFollower>();
        follower.boneName = v.String("bone");
        follower.followRotation = v.Bool("followRotation", false);
    });
    return library;
}

}  // namespace engine
