#include "engine/object/ComponentList.hpp"

#include "engine/object/Component.hpp"

namespace engine {

int& ComponentList::SlotOf(const Component* c) const {
    return const_cast<Component*>(c)->listSlots_[role_];
}

bool ComponentList::Contains(const Component* c) const {
    return SlotOf(c) >= 0;
}

void ComponentList::Add(Component* c) {
    int& slot = SlotOf(c);
    if (slot >= 0) return;
    slot = static_cast<int>(items_.size());
    items_.push_back(c);
}

void ComponentList::Remove(Component* c) {
    int& slot = SlotOf(c);
    if (slot < 0) return;
    items_[static_cast<size_t>(slot)] = nullptr;
    slot = -1;
    ++holes_;
    // Outside a walk, holes are closed once they are half the list: each removal costs O(1) on average.
    if (walking_ == 0 && holes_ * 2 > items_.size()) Compact();
}

size_t ComponentList::BeginWalk() {
    ++walking_;
    return items_.size();
}

void ComponentList::EndWalk() {
    if (--walking_ == 0 && holes_ > 0) Compact();
}

void ComponentList::EndDrain(size_t walked) {
    --walking_;
    for (size_t i = 0; i < walked; ++i) {
        if (Component* c = items_[i]) {
            SlotOf(c) = -1;
            items_[i] = nullptr;
            ++holes_;
        }
    }
    if (walking_ == 0) Compact();
}

void ComponentList::Compact() {
    // In place and in order, so the walk order stays the order of addition.
    size_t kept = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
        if (Component* c = items_[i]) {
            items_[kept] = c;
            SlotOf(c) = static_cast<int>(kept);
            ++kept;
        }
    }
    items_.resize(kept);
    holes_ = 0;
}

}  // namespace engine
