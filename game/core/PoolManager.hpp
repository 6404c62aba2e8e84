#pragma once
// PoolManager: reusable copies of templates, one pool per template, so screens that show many similar items
// do not create and destroy objects each time. Copies waiting in a pool are inactive children of the
// manager's object. Every operation tolerates a missing manager (none, 0, false, or nothing).

#include <concepts>
#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Ref.hpp"
#include "engine/object/Template.hpp"
#include "game/core/Singleton.hpp"

namespace game {

/// The scene singleton that owns the pools. Templates are known by their instance id, copies by theirs.
class PoolManager : public Singleton<PoolManager> {
public:
    /// Copies of one template: handed out (`spawns`, in spawn order) or waiting for reuse (`recycles`, oldest
    /// first).
    class Pool {
    public:
        /// Creates `capacity` inactive copies under `parent`.
        Pool(const engine::Template& source, int capacity, engine::GameObject& parent);

        const engine::Template* Template() const { return templateObject.Get(); }
        int SpawnedCount() const { return static_cast<int>(spawns.size()); }
        int RecycledCount() const { return static_cast<int>(recycles.size()); }
        int ToltalCount() const { return SpawnedCount() + RecycledCount(); }

        /// The oldest waiting copy still alive, or a new one at the active scene's root; activated and handed
        /// out. Null only when the queue is empty and the template is gone.
        engine::GameObject* Spawn();
        /// Deactivates `target` under the pool's parent; queues it only if it was handed out by this pool.
        void Recycle(engine::GameObject& target);
        /// Destroys every copy, handed out or waiting.
        void Destroy();

        const std::vector<engine::Ref<engine::GameObject>>& Spawns() const { return spawns; }
        const std::deque<engine::Ref<engine::GameObject>>& Recycles() const { return recycles; }

    private:
        engine::Ref<const engine::Template> templateObject;
        engine::Ref<engine::GameObject> parent;
        std::vector<engine::Ref<engine::GameObject>> spawns;
        std::deque<engine::Ref<engine::GameObject>> recycles;
    };

    /// Creates the pool of `source` with `capacity` inactive copies, unless it exists or there is no manager.
    static void CreatePool(const engine::Template* source, int capacity);
    static bool IsPooled(const engine::Template* source);
    /// True for a copy handed out by a pool and not recycled since.
    static bool IsPooling(const engine::GameObject* target);
    template <std::derived_from<engine::Component> T>
    static bool IsPooling(const T* target) {
        return IsPooling(target ? &target->gameObject() : nullptr);
    }
    /// The template a handed-out copy came from, or null.
    static const engine::Template* GetTemplate(const engine::GameObject* target);
    template <std::derived_from<engine::Component> T>
    static const engine::Template* GetTemplate(const T* target) {
        return GetTemplate(target ? &target->gameObject() : nullptr);
    }
    static int GetSpawnedCount(const engine::Template* source);
    static int GetRecycledCount(const engine::Template* source);
    static int GetTotalCount(const engine::Template* source);

    // Snapshots rather than live views, so a caller may recycle the copies while walking them. Destroyed
    // copies are left out; an unknown template gives an empty list.
    std::vector<engine::GameObject*> GetAllSpawned(const engine::Template* source) const;
    std::vector<engine::GameObject*> GetAllRecycled(const engine::Template* source) const;
    /// Handed-out copies first, then waiting ones.
    std::vector<engine::GameObject*> GetAllPooling(const engine::Template* source) const;

    /// A copy from the pool of `source` (created first with 4 copies when `autoPool`); without a pool, a
    /// plain new object that is not pooled. Null without a manager.
    static engine::GameObject* Spawned(const engine::Template* source, bool autoPool);
    /// As Spawned, returning the copy's T (null when it has none).
    template <std::derived_from<engine::Component> T>
    static T* Spawn(const engine::Template* source, bool autoPool) {
        engine::GameObject* copy = Spawned(source, autoPool);
        return copy ? copy->GetComponent<T>() : nullptr;
    }

    /// Gives a handed-out copy back to its pool. Anything else (not pooled, already recycled, no manager) is
    /// left as it is.
    static void Recycle(engine::GameObject* target);
    template <std::derived_from<engine::Component> T>
    static void Recycle(T* target) {
        Recycle(target ? &target->gameObject() : nullptr);
    }

    /// Destroys every copy of the pool of `source` and removes the pool.
    static void DestroyPool(const engine::Template* source);
    /// Forgets and destroys every copy of the pool of `source`; the empty pool stays.
    static void Destroy(const engine::Template* source);

private:
    const Pool* FindPool(const engine::Template* source) const;
    Pool* FindPool(const engine::Template* source);

    std::unordered_map<int, Pool> pools;            // template id -> its pool
    std::unordered_map<int, int> spawnedTemplates;  // id of a handed-out copy -> its template's id
};

}  // namespace game
