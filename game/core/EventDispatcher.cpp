/*
 * Stores callbacks in three channels and runs them synchronously when their key or payload type is
 * published. The static EventDispatcher functions forward to one shared set of channels, which Hub
 * builds on first use. Keyed channels append to a plain list per key, while the typed channel
 * keeps reusable slots per payload type, so the two differ in how they treat duplicates and
 * removal.
 */
#include "game/core/EventDispatcher.hpp"

#include <algorithm>

namespace game {

namespace {
constexpr std::size_t CHANNEL_CAPACITY = 64;
constexpr std::size_t LISTENER_CAPACITY = 8;
}  // namespace

template <class Key>
Dispatcher<Key>::Listener::Listener() {
    listeners.reserve(LISTENER_CAPACITY);
}

template <class Key>
Dispatcher<Key>::Dispatcher(std::size_t keyCapacity) {
    listeners.reserve(keyCapacity);
}

template <class Key>
void Dispatcher<Key>::AddListener(KeyView key, const Callback& callback) {
    auto it = listeners.find(key);
    // The owning key is built only when the lookup by view has failed, so a known string key costs
    // no new string.
    if (it == listeners.end()) it = listeners.try_emplace(Key(key)).first;
    it->second.listeners.push_back(callback);
}

template <class Key>
void Dispatcher<Key>::RemoveListener(KeyView key, const Callback& callback) {
    auto it = listeners.find(key);
    if (it == listeners.end()) return;
    auto& list = it->second.listeners;
    // A callback added twice needs two removals. Erasing shifts later entries down, which keeps
    // the calling order.
    if (auto found = std::find(list.begin(), list.end(), callback); found != list.end()) list.erase(found);
}

// The size is read again on each round. If A removes itself from [A, B, C] at index 0, the list
// becomes [B, C] and index 1 runs C, so B is missed in that pass.
template <class Key>
void Dispatcher<Key>::Dispatch(KeyView key) const {
    auto it = listeners.find(key);
    if (it == listeners.end()) return;
    const auto& list = it->second.listeners;
    // Indexed and copied: a callback that edits this list (unsupported) must not leave us reading freed
    // memory.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Callback callback = list[i];
        callback();
    }
}

// The member templates are defined in this file, so another key type needs its own instantiation
// here.
template class Dispatcher<int>;
template class Dispatcher<std::string>;

GenericDispatcher::Listener::Listener() {
    slots.reserve(LISTENER_CAPACITY);
}

// The whole table is searched for the identity before a free slot is taken; otherwise one callback
// could occupy two slots and run twice.
void GenericDispatcher::Listener::Set(const AnyEventCallback& callback) {
    for (auto& slot : slots) {
        if (slot.used && slot.callback.Id() == callback.Id()) {
            slot.callback = callback;
            return;
        }
    }
    // Free slots form a linked list through nextFree, ending at -1. After removing slots 0 and
    // then 2, new callbacks take 2, then 0, and then append. The link must be read before the slot
    // is overwritten.
    if (freeList >= 0) {
        Slot& slot = slots[static_cast<std::size_t>(freeList)];
        freeList = slot.nextFree;
        slot = Slot{callback, true, -1};
        return;
    }
    slots.push_back(Slot{callback, true, -1});
}

void GenericDispatcher::Listener::Remove(const CallbackId& id) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        if (slot.used && slot.callback.Id() == id) {
            slot.used = false;
            slot.nextFree = freeList;
            freeList = static_cast<int>(i);
            return;
        }
    }
}

void GenericDispatcher::Listener::Dispatch(const void* eventArgs) const {
    // Indexed and copied for the same reason as the keyed channel; slots never move except on growth.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Removal only clears the flag and nothing shifts, so a slot freed during the pass is
        // skipped without its neighbours being missed.
        if (!slots[i].used) continue;
        const AnyEventCallback callback = slots[i].callback;
        callback(eventArgs);
    }
}

GenericDispatcher::GenericDispatcher(std::size_t typeCapacity) {
    listeners.reserve(typeCapacity);
}

namespace {

struct Channels {
    Dispatcher<int> integerDispatcher{CHANNEL_CAPACITY};
    Dispatcher<std::string> stringDispatcher{CHANNEL_CAPACITY};
    GenericDispatcher genericDispatcher{CHANNEL_CAPACITY};
};

// Built on first use and never destroyed: objects torn down at exit, after static destructors have begun,
// may still unsubscribe.
Channels& Hub() {
    // A union does not destroy its members by itself, so the empty destructor leaves the channels
    // alive at exit.
    union Immortal {
        Immortal() : channels() {}
        ~Immortal() {}
        Channels channels;
    };
    static Immortal hub;
    return hub.channels;
}

}  // namespace

void EventDispatcher::AddListener(int key, const Callback& callback) {
    Hub().integerDispatcher.AddListener(key, callback);
}
void EventDispatcher::RemoveListener(int key, const Callback& callback) {
    Hub().integerDispatcher.RemoveListener(key, callback);
}
void EventDispatcher::Dispatch(int key) {
    Hub().integerDispatcher.Dispatch(key);
}

void EventDispatcher::AddListener(std::string_view key, const Callback& callback) {
    Hub().stringDispatcher.AddListener(key, callback);
}
void EventDispatcher::RemoveListener(std::string_view key, const Callback& callback) {
    Hub().stringDispatcher.RemoveListener(key, callback);
}
void EventDispatcher::Dispatch(std::string_view key) {
    Hub().stringDispatcher.Dispatch(key);
}

GenericDispatcher& EventDispatcher::Typed() {
    return Hub().genericDispatcher;
}

}  // namespace game
