#pragma once
// Transform: position, rotation and scale of a game object relative to its parent.

#include <string_view>

#include "engine/object/Math.hpp"

namespace engine {

class GameObject;

/// An affine map: 3x3 linear part (rotation and scale) plus translation.
struct Affine {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vec3 t;

    Vec3 Apply(Vec3 p) const;
    Vec3 ApplyLinear(Vec3 v) const;
    Affine operator*(const Affine& o) const;
    Affine Inverse() const;
    static Affine FromTRS(Vec3 translation, Vec3 eulerDegrees, Vec3 scale);
};

/// Every game object has exactly one; it owns no children itself (the game object does).
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }
    Transform* Parent() const;
    /// Moves the object under `parent` (null: the root of the parent's or its own scene). With
    /// worldPositionStays the world position, rotation and scale are kept; otherwise the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    Transform& GetChild(int index) const;
    /// Finds a descendant by a slash-separated path of names ("Panel/btn_Play").
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }
    /// Euler angles in degrees, applied z first, then x, then y (a y of 180 mirrors the object).
    Vec3 LocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 e) { localEuler_ = e; }

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    /// World rotation as the sum of the chain's angles: exact for rotations about z and mirrors about y.
    Vec3 EulerAngles() const;
    void SetEulerAngles(Vec3 world);
    Vec3 LossyScale() const;

    Affine LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().Apply(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return LocalToWorld().Inverse().Apply(world); }

private:
    Affine LocalMatrix() const { return Affine::FromTRS(localPosition_, localEuler_, localScale_); }

    GameObject& owner_;
    Vec3 localPosition_;
    Vec3 localEuler_;
    Vec3 localScale_ = Vec3::One();
};

}  // namespace engine
