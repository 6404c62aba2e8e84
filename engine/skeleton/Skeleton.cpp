/*
 * Poses one instance of shared skeleton data. The constructor makes one Bone and one Slot per
 * entry of the data, in the same order, so an index found in the data also addresses the
 * instance's arrays. Local poses change first, and UpdateWorldTransform then turns them into world
 * maps. Each slot carries current and base values: SetSkin and SetAttachment write both,
 * ShowAttachment writes only the current ones, and ResetToBase copies base over current.
 */
#include "engine/skeleton/Skeleton.hpp"

#include <algorithm>

#include "engine/platform/Log.hpp"

namespace engine {

namespace {
// Swaps null for an empty skeleton, so data_ can be dereferenced without a check.
SkeletonDataPtr OrEmpty(SkeletonDataPtr data) {
    return data ? data : std::make_shared<const SkeletonData>();
}
}  // namespace

Skeleton::Skeleton(SkeletonDataPtr data) : data_(OrEmpty(std::move(data))) {
    bones_.reserve(data_->Bones().size());
    for (const BoneData& b : data_->Bones()) bones_.push_back(Bone{&b, b.setup, {}});
    slots_.reserve(data_->Slots().size());
    for (const SlotData& s : data_->Slots()) slots_.push_back(Slot{&s});
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    const int i = data_->FindBone(name);
    return i < 0 ? nullptr : &bones_[static_cast<size_t>(i)];
}
const Bone* Skeleton::FindBone(std::string_view name) const {
    // The other overload only reads, so casting const away changes nothing.
    return const_cast<Skeleton*>(this)->FindBone(name);
}

Slot* Skeleton::FindSlot(std::string_view name) {
    const int i = data_->FindSlot(name);
    return i < 0 ? nullptr : &slots_[static_cast<size_t>(i)];
}
const Slot* Skeleton::FindSlot(std::string_view name) const {
    return const_cast<Skeleton*>(this)->FindSlot(name);
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& b : bones_) b.pose = b.data->setup;
}

void Skeleton::SetSlotsToSetupPose() {
    for (Slot& s : slots_) {
        s.baseColor = s.color = s.data->color;
        s.baseAttachmentName = s.attachmentName = s.data->attachmentName;
        s.baseAttachment = s.attachment = Resolve(s.data->index, s.attachmentName);
    }
}

void Skeleton::UpdateWorldTransform() {
    // The flip sits in the root map: it reaches parentless bones directly and the others through
    // their parents. With flipX, a root bone at x = 3 has its world x at -3.
    const Matrix2D root{flipX_ ? -1.0f : 1.0f, 0, 0, 1, 0, 0};
    for (Bone& b : bones_) {
        const Matrix2D local =
            Matrix2D::FromPose(b.pose.x, b.pose.y, b.pose.rotation, b.pose.scaleX, b.pose.scaleY);
        // A child listed before its parent would be combined with the parent's map from the
        // previous call.
        const Matrix2D& parent =
            b.data->parent < 0 ? root : bones_[static_cast<size_t>(b.data->parent)].world;
        b.world = parent * local;
    }
}

int Skeleton::Resolve(int slot, int name) const {
    if (name < 0) return -1;
    const int own = skin_.Find(slot, name);
    // The skin in use wins; the default skin fills in the names it lacks.
    return own >= 0 ? own : data_->DefaultSkin().Find(slot, name);
}

bool Skeleton::SetSkin(Skin skin) {
    if (skin.Owner() && skin.Owner() != data_.get()) {
        Log::Error("[Skeleton] " + data_->Name() + ": skin \"" + skin.Name() +
                   "\" belongs to another skeleton");
        return false;
    }
    skin_ = std::move(skin);
    // The stored indices came from the old skin, so both sets are looked up again by name id.
    for (Slot& s : slots_) {
        s.baseAttachment = Resolve(s.data->index, s.baseAttachmentName);
        s.attachment = Resolve(s.data->index, s.attachmentName);
    }
    return true;
}

bool Skeleton::SetSkin(std::string_view name) {
    const Skin* skin = data_->FindSkin(name);
    if (!skin) {
        Log::Error("[Skeleton] " + data_->Name() + ": unknown skin \"" + std::string(name) + "\"");
        return false;
    }
    return SetSkin(*skin);
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    Slot* slot = FindSlot(slotName);
    if (!slot) {
        Log::Error("[Skeleton] " + data_->Name() + ": unknown slot \"" + std::string(slotName) + "\"");
        return false;
    }
    // An empty name leaves both at -1, which clears the slot. An unknown name also gives id -1,
    // which Resolve maps to -1, so the one test below covers unknown names and names this slot
    // lacks.
    int name = -1, attachment = -1;
    if (!attachmentName.empty()) {
        name = data_->FindAttachmentName(attachmentName);
        attachment = Resolve(slot->data->index, name);
        if (attachment < 0) {
            Log::Error("[Skeleton] " + data_->Name() + ": slot \"" + slot->Name() +
                       "\" has no attachment \"" + std::string(attachmentName) + "\"");
            return false;
        }
    }
    slot->baseAttachmentName = slot->attachmentName = name;
    slot->baseAttachment = slot->attachment = attachment;
    return true;
}

const Attachment* Skeleton::GetAttachment(const Slot& slot) const {
    return slot.attachment < 0 ? nullptr : &data_->Attachments()[static_cast<size_t>(slot.attachment)];
}

void Skeleton::SetAlpha(float alpha) {
    // Written so that NaN fails the comparison and becomes 0; 1.5 becomes 1.
    alpha_ = alpha > 0 ? std::min(alpha, 1.0f) : 0.0f;
}

std::optional<Vec2> Skeleton::BoneWorldPosition(std::string_view name) const {
    const Bone* b = FindBone(name);
    if (!b) return std::nullopt;
    return b->WorldPosition();
}

void Skeleton::ResetToBase() {
    // Bones have no base values, so a pose set by hand is lost here, while a SetAttachment choice
    // survives.
    SetBonesToSetupPose();
    for (Slot& s : slots_) {
        s.color = s.baseColor;
        s.attachmentName = s.baseAttachmentName;
        s.attachment = s.baseAttachment;
    }
}

void Skeleton::ShowAttachment(int slot, int name) {
    Slot& s = slots_[static_cast<size_t>(slot)];
    // An unchanged name can keep its index, because SetSkin resolves again when the skin changes.
    if (s.attachmentName == name) return;
    s.attachmentName = name;
    s.attachment = Resolve(slot, name);
}

}  // namespace engine
