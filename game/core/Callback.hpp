#pragma once
// Callbacks of the event hub: a member function bound to an object, with an identity that compares equal
// for the same (object, method) pair, so a subscriber can unsubscribe by building the same callback again.

#include <array>
#include <cstring>
#include <type_traits>

namespace game {

namespace detail {
// One distinct address per member-pointer type: method bits alone could match across classes.
template <class M>
inline constexpr char kMethodTag = 0;
}  // namespace detail

/// Identity of a member-function callback: the target object and the method, compared by value.
class CallbackId {
public:
    CallbackId() = default;
    template <class C, class F>
    CallbackId(C* object, F C::*method) : object_(object), tag_(&detail::kMethodTag<F C::*>) {
        static_assert(std::is_member_function_pointer_v<F C::*>, "a callback is a member function");
        static_assert(sizeof(method) <= sizeof(AnyMethod), "member pointer larger than expected");
        std::memcpy(method_.data(), &method, sizeof(method));
    }

    /// The bound object; null for an empty callback, which dispatch skips.
    void* Object() const { return object_; }
    /// The stored method; M must be the type it was built from.
    template <class M>
    M Method() const {
        M method;
        std::memcpy(&method, method_.data(), sizeof(method));
        return method;
    }
    bool operator==(const CallbackId&) const = default;

private:
    struct Probe {};
    using AnyMethod = void (Probe::*)();
    void* object_ = nullptr;
    const void* tag_ = nullptr;
    // Zero-filled beyond the copied bits, so byte equality is identity for the same member-pointer type.
    std::array<unsigned char, sizeof(AnyMethod)> method_{};
};

/// A parameterless member-function callback, as the keyed channels store it.
class Callback {
public:
    template <class C>
    Callback(std::type_identity_t<C>* object, void (C::*method)())
        : id_(object, method), invoke_(&Invoke<C>) {}

    void operator()() const {
        if (id_.Object()) invoke_(id_);
    }
    bool IsEmpty() const { return id_.Object() == nullptr; }
    const CallbackId& Id() const { return id_; }
    bool operator==(const Callback& other) const { return id_ == other.id_; }

private:
    template <class C>
    static void Invoke(const CallbackId& id) {
        (static_cast<C*>(id.Object())->*id.Method<void (C::*)()>())();
    }
    CallbackId id_;
    void (*invoke_)(const CallbackId&);
};

/// A one-payload callback whose payload type was erased; the typed channel keeps one table of these per type.
class AnyEventCallback {
public:
    using Invoker = void (*)(const CallbackId&, const void* payload);
    AnyEventCallback(const CallbackId& id, Invoker invoke) : id_(id), invoke_(invoke) {}

    /// `payload` must point to the payload type the callback was built for.
    void operator()(const void* payload) const {
        if (id_.Object()) invoke_(id_, payload);
    }
    const CallbackId& Id() const { return id_; }

private:
    CallbackId id_;
    Invoker invoke_;
};

/// A member-function callback taking one payload of type T.
template <class T>
class EventCallback {
public:
    template <class C>
    EventCallback(std::type_identity_t<C>* object, void (C::*method)(const T&))
        : erased_(CallbackId(object, method), &Invoke<C>) {}

    void operator()(const T& eventArgs) const { erased_(&eventArgs); }
    const CallbackId& Id() const { return erased_.Id(); }
    const AnyEventCallback& Erased() const { return erased_; }
    bool operator==(const EventCallback& other) const { return Id() == other.Id(); }

private:
    template <class C>
    static void Invoke(const CallbackId& id, const void* payload) {
        (static_cast<C*>(id.Object())->*id.Method<void (C::*)(const T&)>())(*static_cast<const T*>(payload));
    }
    AnyEventCallback erased_;
};

}  // namespace game
