#pragma once
// Skin: a named map (slot, attachment name) -> attachment of one skeleton's data; skins combine by adding.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SkeletonData;

/// A value type: skins of the data are copied, combined and handed to a skeleton. Entries are indices into
/// the data they came from (slots, attachment names, attachments), so a skin never points into freed memory;
/// it remembers which data that is and refuses to mix with another skeleton's skins.
class Skin {
public:
    /// One mapping: the attachment a slot shows for an attachment name.
    struct Entry {
        int slot = 0;
        int name = 0;        // attachment name id of the data
        int attachment = 0;  // index into the data's attachments
    };

    /// An empty skin, as the game makes at run time ("Coppy") before adding skins of the data to it.
    explicit Skin(std::string name = {}) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    bool Empty() const { return entries_.empty(); }
    size_t Size() const { return entries_.size(); }
    const std::vector<Entry>& Entries() const { return entries_; }
    /// The data these entries index, or null while the skin is empty; compared, never dereferenced.
    const SkeletonData* Owner() const { return owner_; }

    /// Adds every entry of `other`; an entry for the same slot and name replaces ours. False (one log line,
    /// nothing added) when `other` belongs to another skeleton's data.
    bool AddSkin(const Skin& other);
    /// The attachment index for the slot and name, or -1.
    int Find(int slot, int name) const;

private:
    friend class SkeletonJson;
    void Set(const SkeletonData& owner, int slot, int name, int attachment);

    std::string name_;
    const SkeletonData* owner_ = nullptr;
    std::vector<Entry> entries_;  // sorted by (slot, name): lookups are a binary search, no allocation
};

}  // namespace engine
