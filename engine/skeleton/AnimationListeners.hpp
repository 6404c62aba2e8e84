#pragma once
// AnimationListeners: the callbacks subscribed to one kind of animation notification.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// A list of callbacks called in the order they were added. Safe to change from inside a call: a listener
/// added during a call waits for the next one, a removed one is skipped at once (and destroyed only after the
/// call, so a callback may remove itself). Calling allocates nothing.
template <class... Args>
class AnimationListeners {
public:
    using Callback = std::function<void(Args...)>;
    /// 64 bits, counted from 1: ids are never reused within a run.
    using Id = std::uint64_t;

    /// An id for Remove; 0 (nothing added) for an empty callback.
    Id Add(Callback callback) {
        if (!callback) return 0;
        // While a call runs the list must not move under the callback being called: new ones wait aside.
        (depth_ > 0 ? pending_ : items_).push_back({++lastId_, std::move(callback)});
        return lastId_;
    }
    void Remove(Id id) {
        if (id == 0) return;
        for (auto& item : items_)
            if (item.id == id) item.id = 0;
        for (auto& item : pending_)
            if (item.id == id) item.id = 0;
        Settle();
    }
    void Clear() {
        for (auto& item : items_) item.id = 0;
        for (auto& item : pending_) item.id = 0;
        Settle();
    }
    bool Empty() const {
        for (const auto& item : items_)
            if (item.id != 0) return false;
        for (const auto& item : pending_)
            if (item.id != 0) return false;
        return true;
    }

    void Invoke(Args... args) {
        ++depth_;
        for (size_t i = 0; i < items_.size(); ++i)
            if (items_[i].id != 0) items_[i].callback(args...);
        --depth_;
        Settle();
    }

private:
    struct Item {
        Id id;
        Callback callback;
    };
    void Settle() {
        if (depth_ > 0) return;
        std::erase_if(items_, [](const Item& item) { return item.id == 0; });
        for (auto& item : pending_)
            if (item.id != 0) items_.push_back(std::move(item));
        pending_.clear();
    }

    std::vector<Item> items_;
    std::vector<Item> pending_;
    Id lastId_ = 0;
    int depth_ = 0;
};

}  // namespace engine
