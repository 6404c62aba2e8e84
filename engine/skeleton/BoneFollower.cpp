/*
 * Copies a bone's world position, and on request its rotation, onto the object's transform,
 * looking the bone up by name on each call; Start picks a skeleton if none was set.
 */
#include "engine/skeleton/BoneFollower.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"

namespace engine {

void BoneFollower::Start() {
    // Not our own object: following a bone of the skeleton we move would chase itself.
    if (!skeletonAnimation)
        if (GameObject* parent = gameObject().Parent())
            skeletonAnimation = parent->GetComponentInParent<SkeletonAnimation>();
    Follow();
}

bool BoneFollower::Follow() {
    SkeletonAnimation* skeleton = skeletonAnimation.Get();
    if (!skeleton) return false;
    const auto position = skeleton->BoneWorldPosition(boneName);
    if (!position) return false;
    Transform& t = transform();
    t.SetPosition({position->x, position->y, t.Position().z});
    if (followRotation) {
        const Vec3 euler = t.EulerAngles();
        // Only the z angle comes from the bone; the dereference relies on the position lookup
        // above having found it.
        t.SetEulerAngles({euler.x, euler.y, *skeleton->BoneWorldRotation(boneName)});
    }
    return true;
}

}  // namespace engine
