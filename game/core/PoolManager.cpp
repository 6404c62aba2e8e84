/*
 * Keeps one pool of copies per template and hands copies out, takes them back and counts them. The
 * static entry points fetch the singleton and then find the pool by the template's instance id. A
 * second table maps each handed-out copy to its template's id, so a copy alone is enough to find
 * its pool again. That table and the pool's own lists must change together: Spawned adds to both,
 * while Recycle and Destroy take the copy out of both. IPoolable components are told after the
 * pool's lists have been updated.
 */
#include "game/core/PoolManager.hpp"

#include <algorithm>
#include <utility>

#include "game/core/IPoolable.hpp"

namespace game {

namespace {

constexpr int AUTO_POOL_CAPACITY = 4;

// Calls `notify` on the IPoolable components of the copy's own object; children are not asked.
template <class F>
void NotifyPoolables(engine::GameObject& copy, F notify) {
    // Gathered into references first, because a callback may add or remove components and so
    // disturb a walk over the live list. A component that is gone or marked for destruction by its
    // turn is skipped.
    std::vector<engine::Ref<engine::Component>> components;
    for (const auto& c : copy.Components()) components.emplace_back(c.get());
    for (const auto& c : components)
        if (auto* poolable = dynamic_cast<IPoolable*>(c.Get()); poolable && !c->IsDestroyRequested())
            notify(*poolable);
}

void Collect(const auto& copies, std::vector<engine::GameObject*>& out) {
    for (const auto& copy : copies)
        if (engine::GameObject* go = copy.Get()) out.push_back(go);
}

}  // namespace

// ---- Pool ----

PoolManager::Pool::Pool(const engine::Template& source, int capacity, engine::GameObject& owner)
    : templateObject(&source), parent(&owner) {
    for (int i = 0; i < capacity; ++i) {
        engine::GameObject& copy = source.Instantiate(&owner.transform());
        copy.SetActive(false);
        recycles.emplace_back(&copy);
    }
}

engine::GameObject* PoolManager::Pool::Spawn() {
    engine::GameObject* copy = nullptr;
    // Takes entries from the front until one is usable and drops dead ones on the way: with
    // [destroyed, A, B] the result is A and the queue keeps B.
    while (!copy && !recycles.empty()) {
        copy = recycles.front().Get();
        recycles.pop_front();
        if (copy && copy->IsDestroyRequested()) copy = nullptr;  // goes at the end of this frame
    }
    if (!copy) {
        const engine::Template* source = templateObject.Get();
        if (!source) return nullptr;
        copy = &source->Instantiate();
    }
    // A reused copy is not reparented here; it stays where Recycle or the constructor put it,
    // under the pool's owner. OnSpawned comes last, so components find their object active and
    // already counted as spawned.
    copy->SetActive(true);
    spawns.emplace_back(copy);
    NotifyPoolables(*copy, [](IPoolable& p) { p.OnSpawned(); });
    return copy;
}

void PoolManager::Pool::Recycle(engine::GameObject& target) {
    target.SetActive(false);
    if (engine::GameObject* owner = parent.Get()) target.transform().SetParent(&owner->transform());
    // Absence from `spawns` ends the call before queueing, which keeps a copy from entering
    // `recycles` twice and being handed out to two callers. Erasing from the vector leaves the
    // remaining copies in spawn order.
    auto it = std::find(spawns.begin(), spawns.end(), &target);
    if (it == spawns.end()) return;
    spawns.erase(it);
    recycles.emplace_back(&target);
    NotifyPoolables(target, [](IPoolable& p) { p.OnRecycled(); });
}

void PoolManager::Pool::Destroy() {
    for (const auto& copy : spawns) engine::Object::Destroy(copy);
    for (const auto& copy : recycles) engine::Object::Destroy(copy);
    spawns.clear();
    recycles.clear();
}

// ---- PoolManager ----

const PoolManager::Pool* PoolManager::FindPool(const engine::Template* source) const {
    if (!source) return nullptr;
    auto it = pools.find(source->GetInstanceID());
    return it == pools.end() ? nullptr : &it->second;
}

PoolManager::Pool* PoolManager::FindPool(const engine::Template* source) {
    // Reuses the const lookup. Dropping const from the result is legitimate because this overload
    // is called on a non-const manager.
    return const_cast<Pool*>(static_cast<const PoolManager&>(*this).FindPool(source));
}

// A negative capacity counts as 0 and gives an empty pool, whose first spawn instantiates a copy.
void PoolManager::CreatePool(const engine::Template* source, int capacity) {
    PoolManager* manager = Instance();
    if (!manager || !source || manager->FindPool(source)) return;
    // Built before it is entered: the copies' Awake may use the pools, and the table must not change under an
    // insertion in progress.
    Pool pool(*source, std::max(0, capacity), manager->gameObject());
    manager->pools.try_emplace(source->GetInstanceID(), std::move(pool));
}

bool PoolManager::IsPooled(const engine::Template* source) {
    PoolManager* manager = Instance();
    return manager && manager->FindPool(source);
}

bool PoolManager::IsPooling(const engine::GameObject* target) {
    PoolManager* manager = Instance();
    return manager && target && manager->spawnedTemplates.contains(target->GetInstanceID());
}

// Takes two steps, from copy id to template id to pool, and the answer is null if either is
// missing or the template itself is gone.
const engine::Template* PoolManager::GetTemplate(const engine::GameObject* target) {
    PoolManager* manager = Instance();
    if (!manager || !target) return nullptr;
    auto it = manager->spawnedTemplates.find(target->GetInstanceID());
    if (it == manager->spawnedTemplates.end()) return nullptr;
    auto pool = manager->pools.find(it->second);
    return pool == manager->pools.end() ? nullptr : pool->second.Template();
}

// Counts list entries, including references whose object has since been destroyed, whereas the
// GetAll snapshots leave those out. With three copies handed out and one destroyed elsewhere, this
// gives 3 and GetAllSpawned returns two.
int PoolManager::GetSpawnedCount(const engine::Template* source) {
    PoolManager* manager = Instance();
    const Pool* pool = manager ? manager->FindPool(source) : nullptr;
    return pool ? pool->SpawnedCount() : 0;
}

int PoolManager::GetRecycledCount(const engine::Template* source) {
    PoolManager* manager = Instance();
    const Pool* pool = manager ? manager->FindPool(source) : nullptr;
    return pool ? pool->RecycledCount() : 0;
}

int PoolManager::GetTotalCount(const engine::Template* source) {
    PoolManager* manager = Instance();
    const Pool* pool = manager ? manager->FindPool(source) : nullptr;
    return pool ? pool->ToltalCount() : 0;
}

std::vector<engine::GameObject*> PoolManager::GetAllSpawned(const engine::Template* source) const {
    std::vector<engine::GameObject*> out;
    if (const Pool* pool = FindPool(source)) Collect(pool->Spawns(), out);
    return out;
}

std::vector<engine::GameObject*> PoolManager::GetAllRecycled(const engine::Template* source) const {
    std::vector<engine::GameObject*> out;
    if (const Pool* pool = FindPool(source)) Collect(pool->Recycles(), out);
    return out;
}

std::vector<engine::GameObject*> PoolManager::GetAllPooling(const engine::Template* source) const {
    std::vector<engine::GameObject*> out;
    if (const Pool* pool = FindPool(source)) {
        Collect(pool->Spawns(), out);
        Collect(pool->Recycles(), out);
    }
    return out;
}

engine::GameObject* PoolManager::Spawned(const engine::Template* source, bool autoPool) {
    PoolManager* manager = Instance();
    if (!manager || !source) return nullptr;
    // The first automatic spawn builds four copies and hands out one, leaving three waiting. A
    // fifth spawn with none returned instantiates a new copy, so the capacity is a starting size
    // and not a limit.
    if (autoPool && !manager->FindPool(source)) CreatePool(source, AUTO_POOL_CAPACITY);
    Pool* pool = manager->FindPool(source);
    if (!pool) return &source->Instantiate();
    const int templateId = source->GetInstanceID();
    engine::GameObject* copy = pool->Spawn();
    // Written only after the pool's Spawn returns, so IsPooling is still false for the copy while
    // its OnSpawned runs.
    if (copy) manager->spawnedTemplates[copy->GetInstanceID()] = templateId;
    return copy;
}

void PoolManager::Recycle(engine::GameObject* target) {
    // Only a handed-out copy goes back. Anything else (not pooled, already recycled, its pool gone, no
    // manager) is left as it is: the fallback that destroys the pool whose template is `target` never
    // matches, since a scene object is never a template.
    if (!target) return;
    PoolManager* manager = Instance();
    if (!manager) return;
    const int copyId = target->GetInstanceID();
    auto it = manager->spawnedTemplates.find(copyId);
    if (it == manager->spawnedTemplates.end()) return;
    auto pool = manager->pools.find(it->second);
    if (pool == manager->pools.end()) return;
    // Forget the copy first: OnRecycled may spawn or recycle and so change the table.
    manager->spawnedTemplates.erase(it);
    pool->second.Recycle(*target);
}

void PoolManager::Destroy(const engine::Template* source) {
    PoolManager* manager = Instance();
    Pool* pool = manager ? manager->FindPool(source) : nullptr;
    if (!pool) return;
    const int templateId = source->GetInstanceID();
    // Every entry that leads to this template is dropped before the copies are destroyed, so a
    // later Recycle of one of them finds no entry and does nothing.
    std::erase_if(manager->spawnedTemplates,
                  [templateId](const auto& entry) { return entry.second == templateId; });
    pool->Destroy();
}

void PoolManager::DestroyPool(const engine::Template* source) {
    PoolManager* manager = Instance();
    if (!manager || !manager->FindPool(source)) return;
    // The copies have to go first: the pool's lists are what reaches them, and erasing a Pool only
    // drops its references without destroying any object.
    Destroy(source);
    manager->pools.erase(source->GetInstanceID());
}

}  // namespace game
