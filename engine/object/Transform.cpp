/*
 * Computes where objects sit in the world from the local position, angles and scale each Transform
 * stores. Affine supplies the matrix arithmetic; the world getters walk up the parent chain on
 * each call, with nothing cached, and the world setters convert a value back into one relative to
 * the parent. Hierarchy changes and child order are handed to the owning GameObject.
 */
#include "engine/object/Transform.hpp"

#include <numbers>
#include <stdexcept>

#include "engine/object/GameObject.hpp"

namespace engine {

Vec3 Affine::ApplyLinear(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Vec3 Affine::Apply(Vec3 p) const {
    return ApplyLinear(p) + t;
}

// The product applies o first and then this map, so a parent's matrix goes on the left of its
// child's.
Affine Affine::operator*(const Affine& o) const {
    Affine r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
    r.t = Apply(o.t);
    return r;
}

Affine Affine::Inverse() const {
    const float det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                      m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                      m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    Affine r;
    if (det == 0) {
        // A zero scale collapses the space; map everything back onto the origin of this frame.
        for (auto& row : r.m)
            for (float& v : row) v = 0;
        r.t = Vec3{} - t;
        return r;
    }
    const float inv = 1.0f / det;
    r.m[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) * inv;
    r.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * inv;
    r.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * inv;
    r.m[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) * inv;
    r.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * inv;
    r.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * inv;
    r.m[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) * inv;
    r.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * inv;
    r.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * inv;
    // The translation has to pass through the inverted linear part before it is negated. With
    // scale 2 and translation 4, the inverse has scale 0.5 and translation -2, so 10 goes back to
    // 3.
    const Vec3 it = r.ApplyLinear(t);
    r.t = Vec3{} - it;
    return r;
}

namespace {
// Axis 0 is x, 1 is y and any other value z. A turn of 90 about z takes (1,0,0) to (0,1,0), apart
// from rounding.
Affine Rotation(int axis, float degrees) {
    const float rad = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    Affine r;
    if (axis == 0) {
        r.m[1][1] = c, r.m[1][2] = -s, r.m[2][1] = s, r.m[2][2] = c;
    } else if (axis == 1) {
        r.m[0][0] = c, r.m[0][2] = s, r.m[2][0] = -s, r.m[2][2] = c;
    } else {
        r.m[0][0] = c, r.m[0][1] = -s, r.m[1][0] = s, r.m[1][1] = c;
    }
    return r;
}
}  // namespace

Affine Affine::FromTRS(Vec3 translation, Vec3 euler, Vec3 scale) {
    Affine r;
    if (euler.x != 0 || euler.y != 0 || euler.z != 0)
        r = Rotation(1, euler.y) * Rotation(0, euler.x) * Rotation(2, euler.z);
    // Scaling the columns makes scale act before rotation. With scale x 2, a z angle of 90 and
    // translation (5,0,0), the point (1,0,0) becomes (2,0,0), then (0,2,0), then (5,2,0).
    for (int i = 0; i < 3; ++i) {
        r.m[i][0] *= scale.x;
        r.m[i][1] *= scale.y;
        r.m[i][2] *= scale.z;
    }
    r.t = translation;
    return r;
}

Transform* Transform::Parent() const {
    GameObject* p = owner_.Parent();
    return p ? &p->transform() : nullptr;
}

Affine Transform::LocalToWorld() const {
    Affine local = LocalMatrix();
    for (const Transform* p = Parent(); p; p = p->Parent()) local = p->LocalMatrix() * local;
    return local;
}

Vec3 Transform::Position() const {
    const Transform* p = Parent();
    return p ? p->LocalToWorld().Apply(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* p = Parent();
    // Under an unrotated root parent at x 10 with scale 2, world x 14 is stored as (14 - 10) / 2 =
    // 2.
    localPosition_ = p ? p->LocalToWorld().Inverse().Apply(world) : world;
}

Vec3 Transform::EulerAngles() const {
    Vec3 e = localEuler_;
    for (const Transform* p = Parent(); p; p = p->Parent()) e += p->localEuler_;
    return e;
}

void Transform::SetEulerAngles(Vec3 world) {
    const Transform* p = Parent();
    localEuler_ = p ? world - p->EulerAngles() : world;
}

Vec3 Transform::LossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* p = Parent(); p; p = p->Parent())
        s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
    return s;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == Parent()) return;
    for (const Transform* p = parent; p; p = p->Parent())
        if (p == this) return;  // a parent under its own child would detach the branch from every scene
    // World values must be read before Reattach, as they depend on the old parent chain.
    const Vec3 worldPos = Position();
    const Vec3 worldEuler = EulerAngles();
    const Vec3 worldScale = LossyScale();
    owner_.Reattach(parent ? &parent->gameObject() : nullptr);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetEulerAngles(worldEuler);
        // A world scale of 2 under a parent of scale 4 gives a local 0.5. Where the parent's scale
        // is zero on an axis, no quotient exists and the world value is stored as it is.
        const Vec3 ps = parent ? parent->LossyScale() : Vec3::One();
        localScale_ = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                       ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                       ps.z != 0 ? worldScale.z / ps.z : worldScale.z};
    }
}

int Transform::ChildCount() const {
    return static_cast<int>(owner_.Children().size());
}

Transform& Transform::GetChild(int index) const {
    const auto& kids = owner_.Children();
    if (index < 0 || index >= static_cast<int>(kids.size())) throw std::out_of_range("Transform::GetChild");
    return kids[static_cast<size_t>(index)]->transform();
}

// Each path part is matched against direct children only, and the first child with that name is
// taken without going back to try a namesake. An empty path returns this transform, and a single
// trailing slash after a name changes nothing.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : cur->owner_.Children())
            if (child->name == part) {
                next = &child->transform();
                break;
            }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
    return owner_.SiblingIndex();
}
void Transform::SetSiblingIndex(int index) {
    owner_.MoveToSiblingIndex(index);
}
void Transform::SetAsLastSibling() {
    // Relies on MoveToSiblingIndex taking an index far past the last child as the end position.
    owner_.MoveToSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    owner_.MoveToSiblingIndex(0);
}

}  // namespace engine
