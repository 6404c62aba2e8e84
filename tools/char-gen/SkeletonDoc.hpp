#pragma once
// SkeletonDoc: a skeleton being composed in code (bones, slots, skins, events, animations), written out in
// the format of engine/skeleton/README.md.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/char-gen/Shape.hpp"

namespace chargen {

/// How a key goes on to the next one.
enum class Ease {
    Linear,
    Smooth,   // slow in, slow out
    Out,      // fast start, gentle arrival: strikes, throws
    In,       // gentle start, fast arrival: falls
    Stepped,  // holds until the next key
};

/// One key of a bone timeline: `a` is the angle (rotate) or x (translate, scale), `b` the y.
struct Key {
    float time = 0;
    float a = 0;
    float b = 0;
    Ease ease = Ease::Smooth;
};

/// A colour key of a slot.
struct ColorKey {
    float time = 0;
    std::string color;
    Ease ease = Ease::Linear;
};

/// An attachment key of a slot; an empty name hides the slot.
struct ShowKey {
    float time = 0;
    std::string name;
};

/// One animation: bone and slot timelines, events, a duration.
struct AnimDoc {
    float duration = 0;
    std::map<std::string, std::vector<Key>, std::less<>> rotate, translate, scale;
    std::map<std::string, std::vector<ShowKey>, std::less<>> attachment;
    std::map<std::string, std::vector<ColorKey>, std::less<>> color;
    std::vector<std::pair<float, std::string>> events;
};

/// A 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    P Apply(P p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine2 operator*(const Affine2& o) const;
    Affine2 Inverse() const;
};

/// A bone's setup pose.
struct BoneDoc {
    std::string name;
    std::string parent;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

/// Everything is kept in the order it was added, which is the order the format cares about (bones parents
/// first, slots back to front).
class SkeletonDoc {
public:
    explicit SkeletonDoc(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }

    BoneDoc& Bone(std::string name, std::string parent, float x = 0, float y = 0, float rotation = 0,
                  float scaleX = 1, float scaleY = 1);
    /// A slot on `bone`, drawn above the slots added before it, showing `setup` in the setup pose (empty:
    /// nothing).
    void Slot(std::string name, std::string bone, std::string setup = {});
    /// Puts `shape` into `skin` as the attachment `attachment` of `slot`.
    void Attach(std::string_view skin, std::string_view slot, std::string_view attachment,
                const Shape& shape);
    /// Drops a skin (a working copy a builder no longer needs).
    void RemoveSkin(std::string_view skin);
    /// Declares an animation event (payload defaults 0, 0, "").
    void Event(std::string name);
    AnimDoc& Anim(const std::string& name);

    bool HasBone(std::string_view name) const;
    bool HasSlot(std::string_view name) const;
    bool HasAnim(std::string_view name) const { return anims_.count(std::string(name)) != 0; }
    const BoneDoc* FindBone(std::string_view name) const;
    /// The setup attachment names of the slots that show something.
    const std::vector<std::pair<std::string, std::string>>& Slots() const { return slots_; }
    std::vector<std::string> AnimationNames() const;
    /// The attachments of a skin as (slot, [(name, shape)]), or null when there is no such skin.
    using SkinSlots = std::vector<std::pair<std::string, std::vector<std::pair<std::string, Shape>>>>;
    const SkinSlots* SkinContents(std::string_view skin) const;
    /// The bone a slot hangs on.
    const std::string& SlotBone(std::string_view slot) const;
    /// The map from a bone's space to the skeleton's space in the setup pose.
    Affine2 SetupWorld(std::string_view bone) const;

    /// The skeleton as JSON text, one bone, slot, skin slot or animation per line.
    std::string ToJson() const;

private:
    struct SlotDoc {
        std::string name, bone, setup;
    };
    std::string name_;
    std::vector<BoneDoc> bones_;
    std::vector<SlotDoc> slotDocs_;
    std::vector<std::pair<std::string, std::string>> slots_;
    // skin -> slot -> attachment name -> shape, each in insertion order
    std::vector<std::pair<std::string, SkinSlots>> skins_;
    std::vector<std::string> events_;
    std::vector<std::string> animOrder_;
    std::map<std::string, AnimDoc> anims_;
};

}  // namespace chargen
