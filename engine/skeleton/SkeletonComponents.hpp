#pragma once
// Template support for skeletons: the component types "SkeletonAnimation" and "BoneFollower".

#include <memory>

namespace engine {

class Resources;
class SkeletonLibrary;

/// Makes "SkeletonAnimation" and "BoneFollower" component types for templates, reading skeletons through a
/// new library that the factories keep alive; the library is returned for code that needs skeleton data by
/// name.
///   {"type": "SkeletonAnimation", "skeleton": "Skeletons/hero", "skin": "skin/skin_00", "animation": "idle",
///    "loop": true, "timeScale": 1, "alpha": 1, "flipX": false, "sortingLayer": "Default", "sortingOrder": 0,
///    "unscaledTime": false}
///   {"type": "BoneFollower", "bone": "hip", "followRotation": false}
std::shared_ptr<SkeletonLibrary> RegisterSkeletonComponents(Resources& resources);

}  // namespace engine
