#pragma once
// The game's static publish/subscribe hub: callbacks keyed by an integer, by a string or by payload type.
// Main thread only; other threads publish through the main-thread queue.

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "game/core/Callback.hpp"

namespace game {

/// A payload of the typed channel: any class type that cannot be taken for a key of the keyed channels.
template <class T>
concept EventPayload = std::is_class_v<T> && !std::is_convertible_v<const T&, std::string_view>;

/// A keyed channel: parameterless callbacks per key, duplicates kept, called in the order they were added.
template <class Key>
class Dispatcher {
public:
    /// String keys are looked up by view, so publishing with a literal allocates nothing.
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

    /// The callbacks of one key.
    struct Listener {
        Listener();
        std::vector<Callback> listeners;
    };

    explicit Dispatcher(std::size_t keyCapacity);

    void AddListener(KeyView key, const Callback& callback);
    /// Removes the first stored callback equal to `callback`; the key stays even when its list is empty.
    void RemoveListener(KeyView key, const Callback& callback);
    void Dispatch(KeyView key) const;

private:
    struct Hash : std::hash<KeyView> {
        using is_transparent = void;
    };
    std::unordered_map<Key, Listener, Hash, std::equal_to<>> listeners;
};

extern template class Dispatcher<int>;
extern template class Dispatcher<std::string>;

/// The typed channel: per payload type, at most one entry per callback identity.
class GenericDispatcher {
public:
    /// The callbacks of one payload type in slot order: registration order, except that the most recently
    /// freed slot is taken by the next new registration.
    class Listener {
    public:
        Listener();
        /// Replaces the entry of the same identity in place, or takes a slot for a new one.
        void Set(const AnyEventCallback& callback);
        void Remove(const CallbackId& id);
        void Dispatch(const void* eventArgs) const;

    private:
        struct Slot {
            AnyEventCallback callback;
            bool used;
            int nextFree;
        };
        std::vector<Slot> slots;
        int freeList = -1;
    };

    explicit GenericDispatcher(std::size_t typeCapacity);

    template <EventPayload T>
    void AddListener(const EventCallback<T>& callback) {
        auto it = listeners.try_emplace(std::type_index(typeid(T))).first;
        it->second.Set(callback.Erased());
    }
    template <EventPayload T>
    void RemoveListener(const EventCallback<T>& callback) {
        if (auto it = listeners.find(std::type_index(typeid(T))); it != listeners.end()) {
            it->second.Remove(callback.Id());
        }
    }
    /// Every callback has run when this returns; nothing is kept for later subscribers.
    template <EventPayload T>
    void Dispatch(const T& eventArgs) const {
        if (auto it = listeners.find(std::type_index(typeid(T))); it != listeners.end()) {
            it->second.Dispatch(&eventArgs);
        }
    }

private:
    // Node-based: a table stays put while another type's table is added during a dispatch.
    std::unordered_map<std::type_index, Listener> listeners;
};

/// The static hub. A callback that throws ends the dispatch and the exception reaches the publisher.
/// Changing the subscriptions of the type (key) being dispatched from inside one of its callbacks is not
/// supported; it is memory safe, but a callback added then may or may not run in the same pass.
class EventDispatcher {
public:
    EventDispatcher() = delete;

    static void AddListener(int key, const Callback& callback);
    static void RemoveListener(int key, const Callback& callback);
    static void Dispatch(int key);

    static void AddListener(std::string_view key, const Callback& callback);
    static void RemoveListener(std::string_view key, const Callback& callback);
    static void Dispatch(std::string_view key);

    template <class C>
    static void AddListener(int key, std::type_identity_t<C>* object, void (C::*method)()) {
        AddListener(key, Callback(object, method));
    }
    template <class C>
    static void RemoveListener(int key, std::type_identity_t<C>* object, void (C::*method)()) {
        RemoveListener(key, Callback(object, method));
    }
    template <class C>
    static void AddListener(std::string_view key, std::type_identity_t<C>* object, void (C::*method)()) {
        AddListener(key, Callback(object, method));
    }
    template <class C>
    static void RemoveListener(std::string_view key, std::type_identity_t<C>* object, void (C::*method)()) {
        RemoveListener(key, Callback(object, method));
    }

    template <EventPayload T>
    static void AddListener(const EventCallback<T>& callback) {
        Typed().AddListener(callback);
    }
    template <EventPayload T>
    static void RemoveListener(const EventCallback<T>& callback) {
        Typed().RemoveListener(callback);
    }
    template <EventPayload T, class C>
    static void AddListener(std::type_identity_t<C>* object, void (C::*method)(const T&)) {
        Typed().AddListener(EventCallback<T>(object, method));
    }
    template <EventPayload T, class C>
    static void RemoveListener(std::type_identity_t<C>* object, void (C::*method)(const T&)) {
        Typed().RemoveListener(EventCallback<T>(object, method));
    }
    template <EventPayload T>
    static void Dispatch(const T& eventArgs) {
        Typed().Dispatch(eventArgs);
    }

private:
    static GenericDispatcher& Typed();
};

}  // namespace game
