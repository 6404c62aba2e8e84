#pragma once
// BoneFollower: keeps its object at a bone of a skeleton (and optionally turned with it), every LateUpdate.

#include <string>

#include "engine/object/Component.hpp"
#include "engine/object/Ref.hpp"

namespace engine {

class SkeletonAnimation;

/// Follows in LateUpdate, after every skeleton has stepped in Update, so it shows this frame's pose. Its own
/// z is kept. Without an explicit skeleton it follows the nearest one above its object (parent first), found
/// at Start.
class BoneFollower : public Component {
public:
    Ref<SkeletonAnimation> skeletonAnimation;
    std::string boneName;
    bool followRotation = false;

    /// Moves the object to the bone now. False when there is no skeleton or no such bone.
    bool Follow();

protected:
    void Start() override;
    void LateUpdate() override { Follow(); }
};

}  // namespace engine
