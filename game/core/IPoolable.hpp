#pragma once
// IPoolable: components of pooled copies that want to know when their object is handed out or taken back.

namespace game {

/// Called on every component of a pooled copy's own object (not its children) that implements it.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    /// The copy was just activated and handed out.
    virtual void OnSpawned() = 0;
    /// The copy was just deactivated and queued for reuse.
    virtual void OnRecycled() = 0;

protected:
    IPoolable() = default;
    IPoolable(const IPoolable&) = default;
    IPoolable& operator=(const IPoolable&) = default;
};

}  // namespace game
