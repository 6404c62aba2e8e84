/*
 * Holds loaded skeleton data and answers lookups by name. Load lets SkeletonJson fill the object
 * and logs the error text if that fails. The Find methods share one helper that maps a name to an
 * index into the matching vector, so each map must grow in step with its vector.
 */
#include "engine/skeleton/SkeletonData.hpp"

#include "engine/object/AuthoredValues.hpp"
#include "engine/platform/Log.hpp"
#include "engine/skeleton/SkeletonJson.hpp"

namespace engine {

// The default skin takes index 0 before anything is read. That matches defaultSkin_ and lets
// DefaultSkin work on an empty skeleton too.
SkeletonData::SkeletonData() {
    skins_.emplace_back(std::string(DEFAULT_SKIN));
    skinIndex_.emplace(std::string(DEFAULT_SKIN), 0);
}

SkeletonDataPtr SkeletonData::Load(const AuthoredValues& values, std::string_view name, std::string* error) {
    std::string problem;
    auto data = SkeletonJson::Read(values, name, problem);
    if (!data) {
        Log::Error("[Skeleton] " + std::string(name) + ": " + problem);
        if (error) *error = problem;
    }
    return data;
}

int SkeletonData::Lookup(const Index& index, std::string_view name) {
    auto it = index.find(name);
    return it == index.end() ? -1 : it->second;
}

int SkeletonData::FindBone(std::string_view name) const {
    return Lookup(boneIndex_, name);
}
int SkeletonData::FindSlot(std::string_view name) const {
    return Lookup(slotIndex_, name);
}
int SkeletonData::FindAttachmentName(std::string_view name) const {
    return Lookup(attachmentNameIndex_, name);
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    const int i = Lookup(skinIndex_, name);
    return i < 0 ? nullptr : &skins_[static_cast<size_t>(i)];
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    const int i = Lookup(animationIndex_, name);
    return i < 0 ? nullptr : &animations_[static_cast<size_t>(i)];
}

const EventData* SkeletonData::FindEvent(std::string_view name) const {
    const int i = Lookup(eventIndex_, name);
    return i < 0 ? nullptr : &events_[static_cast<size_t>(i)];
}

const std::string& SkeletonData::AttachmentName(int id) const {
    // Ids out of range, -1 included, get a reference to this static string, which stays valid
    // after the call.
    static const std::string none;
    return id >= 0 && static_cast<size_t>(id) < attachmentNames_.size()
               ? attachmentNames_[static_cast<size_t>(id)]
               : none;
}

}  // namespace engine
