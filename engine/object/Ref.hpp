#pragma once
// Ref<T>: a non-owning handle to an engine object that reads as null once the object is destroyed.

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
// Shared between an object and every Ref to it; the object clears it when it is destroyed.
struct Anchor {
    Object* object = nullptr;
};
const std::shared_ptr<Anchor>& AnchorOf(const Object* object);
}  // namespace detail

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) anchor_ = detail::AnchorOf(target);
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : anchor_(other.anchor_), ptr_(other.ptr_) {}

    /// The target, or null once it has been destroyed (or when the handle is empty).
    T* Get() const { return anchor_ && anchor_->object ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

    /// A handle of a derived or related type, empty when the target is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }
    void Reset() {
        anchor_.reset();
        ptr_ = nullptr;
    }

private:
    template <class U>
    friend class Ref;
    std::shared_ptr<detail::Anchor> anchor_;
    T* ptr_ = nullptr;
};

}  // namespace engine
