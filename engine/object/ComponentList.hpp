#pragma once
// ComponentList: an ordered list of components that the engine walks every frame (the enabled ones, the ones
// waiting for Start), with constant-time removal.

#include <cstddef>
#include <vector>

namespace engine {

class Component;

/// Walks keep the order of addition. Each component knows its slot in each list, so removal only clears that
/// slot; the holes are closed (in order) at the end of the outermost walk or once they are half the list.
/// Entries added during a walk wait for the next walk; entries removed during a walk are not reached. Once
/// the list has grown, adding and removing allocate nothing.
class ComponentList {
public:
    /// Which of a component's slots this list uses; one per list of the engine.
    enum class Role { Enabled = 0, PendingStart = 1 };
    static constexpr int ROLES = 2;

    explicit ComponentList(Role role) : role_(static_cast<int>(role)) {}
    ComponentList(const ComponentList&) = delete;
    ComponentList& operator=(const ComponentList&) = delete;

    /// Appends `c`; nothing happens when it is already in the list.
    void Add(Component* c);
    /// Takes `c` out in constant time; nothing happens when it is not in the list.
    void Remove(Component* c);
    bool Contains(const Component* c) const;

    template <class F>
    void ForEach(F&& f) {
        const size_t end = BeginWalk();
        for (size_t i = 0; i < end; ++i)
            if (Component* c = items_[i]) f(*c);
        EndWalk();
    }
    /// Walks once and empties the list; entries added during the walk wait for the next one.
    template <class F>
    void Drain(F&& f) {
        const size_t end = BeginWalk();
        for (size_t i = 0; i < end; ++i)
            if (Component* c = items_[i]) f(*c);
        EndDrain(end);
    }
    size_t Size() const { return items_.size() - holes_; }

private:
    size_t BeginWalk();
    void EndWalk();
    void EndDrain(size_t walked);
    void Compact();
    int& SlotOf(const Component* c) const;

    std::vector<Component*> items_;
    size_t holes_ = 0;
    int walking_ = 0;
    int role_;
};

}  // namespace engine
