#pragma once
// SkeletonData: the loaded, immutable description of a skeleton (bones, slots, attachments, skins, events,
// animations), shared by every instance that plays it.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Math.hpp"
#include "engine/skeleton/Animation.hpp"
#include "engine/skeleton/Attachment.hpp"
#include "engine/skeleton/Skin.hpp"

namespace engine {

class AuthoredValues;
class SkeletonData;

/// Shared ownership of loaded data: skeletons and animation states keep theirs alive.
using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

/// A bone's local transform: position, rotation in degrees counter-clockwise, scale.
struct BonePose {
    float x = 0, y = 0;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
};

/// A bone as authored; parents come before their children.
struct BoneData {
    std::string name;
    int index = 0;
    int parent = -1;
    BonePose setup;
};

/// A slot as authored: the bone it hangs on, what it shows in the setup pose. Slots are in draw order.
struct SlotData {
    std::string name;
    int index = 0;
    int bone = 0;
    int attachmentName = -1;  // attachment name id, -1 for none
    Color color = Color::White();
};

/// A declared event with the payload its keys default to.
struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

/// The format is described in engine/skeleton/README.md. Lookups by name allocate nothing.
class SkeletonData {
public:
    /// The name of the skin every lookup falls back to.
    static constexpr std::string_view DEFAULT_SKIN = "default";

    /// An empty skeleton: no bones, no slots, no animations (what a component without data plays).
    SkeletonData();
    SkeletonData(const SkeletonData&) = delete;
    SkeletonData& operator=(const SkeletonData&) = delete;

    /// Reads the skeleton format. On an error: null, one log line "[Skeleton] NAME: ..." naming the bone,
    /// slot, skin or animation at fault, and the same text (without the tag) in `error` if given.
    static SkeletonDataPtr Load(const AuthoredValues& values, std::string_view name = "skeleton",
                                std::string* error = nullptr);

    const std::string& Name() const { return name_; }
    const std::vector<BoneData>& Bones() const { return bones_; }
    const std::vector<SlotData>& Slots() const { return slots_; }
    const std::vector<Attachment>& Attachments() const { return attachments_; }
    const std::vector<Skin>& Skins() const { return skins_; }
    const std::vector<EventData>& Events() const { return events_; }
    const std::vector<Animation>& Animations() const { return animations_; }
    const Skin& DefaultSkin() const { return skins_[static_cast<size_t>(defaultSkin_)]; }

    /// Index of the bone or slot, -1 when there is none of that name.
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;
    const EventData* FindEvent(std::string_view name) const;
    /// Attachment names are shared ids across slots and skins; -1 when no skin uses the name.
    int FindAttachmentName(std::string_view name) const;
    const std::string& AttachmentName(int id) const;
    int PropertyCount() const { return static_cast<int>(bones_.size() * 3 + slots_.size() * 2); }

private:
    friend class SkeletonJson;
    using Index = std::map<std::string, int, std::less<>>;
    static int Lookup(const Index& index, std::string_view name);

    std::string name_;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<Attachment> attachments_;
    std::vector<Skin> skins_;
    std::vector<EventData> events_;
    std::vector<Animation> animations_;
    std::vector<std::string> attachmentNames_;
    int defaultSkin_ = 0;
    Index boneIndex_, slotIndex_, skinIndex_, eventIndex_, animationIndex_, attachmentNameIndex_;
};

}  // namespace engine
