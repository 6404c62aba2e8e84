#pragma once
// UIEvent: the listeners of a button's click or a toggle's change.

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// Listeners called in the order added. A listener may add or remove listeners while the event runs: removed
/// ones that have not run yet are skipped, added ones wait for the next time.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    /// Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        listeners_.push_back({nextId_, std::move(listener)});
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int ListenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) {
        // Ids first: the list may change under the calls. Clicks are rare, so the copy costs nothing per
        // frame.
        std::vector<int> ids;
        ids.reserve(listeners_.size());
        for (const Entry& e : listeners_) ids.push_back(e.id);
        for (int id : ids) {
            auto it = std::find_if(listeners_.begin(), listeners_.end(),
                                   [id](const Entry& e) { return e.id == id; });
            if (it == listeners_.end() || !it->fn) continue;
            Listener fn = it->fn;  // a copy: the listener may remove itself
            fn(args...);
        }
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
