/*
 * Keeps a skin's entries sorted by (slot, name) without duplicates, so lookup and insertion use
 * the same binary search. Set overwrites or inserts one entry and records the owner; AddSkin
 * compares owners before passing the other skin's entries through Set.
 */
#include "engine/skeleton/Skin.hpp"

#include <algorithm>

#include "engine/platform/Log.hpp"

namespace engine {

namespace {
bool Before(const Skin::Entry& e, int slot, int name) {
    return e.slot < slot || (e.slot == slot && e.name < name);
}
}  // namespace

int Skin::Find(int slot, int name) const {
    // The 0 is a dummy: the lambda compares with the captured slot and name.
    auto it = std::lower_bound(entries_.begin(), entries_.end(), 0,
                               [&](const Entry& e, int) { return Before(e, slot, name); });
    return it != entries_.end() && it->slot == slot && it->name == name ? it->attachment : -1;
}

void Skin::Set(const SkeletonData& owner, int slot, int name, int attachment) {
    owner_ = &owner;
    auto it = std::lower_bound(entries_.begin(), entries_.end(), 0,
                               [&](const Entry& e, int) { return Before(e, slot, name); });
    if (it != entries_.end() && it->slot == slot && it->name == name) {
        it->attachment = attachment;
    } else {
        entries_.insert(it, Entry{slot, name, attachment});
    }
}

bool Skin::AddSkin(const Skin& other) {
    // An empty skin may have no owner, so it leaves before the owner is compared or dereferenced.
    if (other.Empty()) return true;
    if (owner_ && other.owner_ != owner_) {
        Log::Error("[Skeleton] skin \"" + other.name_ + "\" belongs to another skeleton; not added to \"" +
                   name_ + "\"");
        return false;
    }
    if (&other == this) return true;
    for (const Entry& e : other.entries_) Set(*other.owner_, e.slot, e.name, e.attachment);
    return true;
}

}  // namespace engine
