#pragma once
// Skeleton: one instance of a skeleton's data: the pose of its bones, what its slots show, its skin and
// alpha.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/skeleton/Matrix2D.hpp"
#include "engine/skeleton/SkeletonData.hpp"

namespace engine {

/// A bone of an instance: its local pose and, after UpdateWorldTransform, its map to skeleton space.
struct Bone {
    const BoneData* data = nullptr;  // owned by the skeleton's data, which the skeleton keeps alive
    BonePose pose;
    Matrix2D world;

    const std::string& Name() const { return data->name; }
    Vec2 WorldPosition() const { return {world.x, world.y}; }
    float WorldRotation() const { return world.RotationDegrees(); }
};

/// A slot of an instance. The base values are what the slot shows without animation (setup pose, skin
/// changes, SetAttachment); every AnimationState::Apply starts from them, so an animation that stops leaves
/// no trace on the slot.
struct Slot {
    const SlotData* data = nullptr;
    Color color = Color::White();
    int attachmentName = -1;  // attachment name id; -1 shows nothing
    int attachment = -1;      // index into the data's attachments; -1 when the skin has none of that name
    Color baseColor = Color::White();
    int baseAttachmentName = -1;
    int baseAttachment = -1;

    const std::string& Name() const { return data->name; }
};

/// Skeleton space has y up; flipX mirrors it about its y axis. The owner (a SkeletonAnimation, say) maps
/// skeleton space into the world.
class Skeleton {
public:
    /// Null data makes an empty skeleton. Starts in the setup pose with world transforms up to date.
    explicit Skeleton(SkeletonDataPtr data);

    const SkeletonData& Data() const { return *data_; }
    const SkeletonDataPtr& DataPtr() const { return data_; }

    std::vector<Bone>& Bones() { return bones_; }
    const std::vector<Bone>& Bones() const { return bones_; }
    std::vector<Slot>& Slots() { return slots_; }
    const std::vector<Slot>& Slots() const { return slots_; }
    Bone* FindBone(std::string_view name);
    const Bone* FindBone(std::string_view name) const;
    Slot* FindSlot(std::string_view name);
    const Slot* FindSlot(std::string_view name) const;

    void SetToSetupPose();
    void SetBonesToSetupPose();
    /// Every slot shows its setup attachment (looked up in the current skin, then the default skin) and
    /// colour.
    void SetSlotsToSetupPose();
    /// Recomputes every bone's world map from the local poses; parents come first in the data.
    void UpdateWorldTransform();

    /// A skin of the data, or null.
    const Skin* FindSkin(std::string_view name) const { return data_->FindSkin(name); }
    /// The skin in use; empty (name "") until one is set, and lookups fall back to the default skin.
    const Skin& GetSkin() const { return skin_; }
    /// Uses a copy of `skin`; slots keep their attachment names and show the new skin's attachments of those
    /// names. False (one log line, nothing changed) for a skin of another skeleton's data.
    bool SetSkin(Skin skin);
    /// The data's skin of that name; false (one log line) when there is none.
    bool SetSkin(std::string_view name);

    /// Shows the attachment of that name on the slot (empty name: nothing). False with a log line when the
    /// slot is unknown or no skin has that attachment for it.
    bool SetAttachment(std::string_view slot, std::string_view attachmentName);
    /// What the slot shows now, or null.
    const Attachment* GetAttachment(const Slot& slot) const;

    /// One alpha multiplies every colour the skeleton draws; kept within [0, 1].
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }

    /// A bone's position in skeleton space, or none for an unknown bone.
    std::optional<Vec2> BoneWorldPosition(std::string_view bone) const;

    // Used by animations while they pose the skeleton.
    /// Bones back to the setup pose, slots back to their base values.
    void ResetToBase();
    /// Shows an attachment by name id for this frame only (the base stays).
    void ShowAttachment(int slot, int name);

private:
    int Resolve(int slot, int name) const;

    SkeletonDataPtr data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    Skin skin_;
    float alpha_ = 1;
    bool flipX_ = false;
};

}  // namespace engine
