#pragma once
// PoolExtension: the pool's operations as shortcuts on templates and spawned copies.

#include <concepts>

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Template.hpp"
#include "engine/object/Transform.hpp"
#include "game/core/PoolManager.hpp"

namespace game::PoolExtension {

/// A copy of `source` from its pool (see PoolManager::Spawned), as its T.
template <std::derived_from<engine::Component> T>
T* Spawn(const engine::Template* source, bool autoPool) {
    return PoolManager::Spawn<T>(source, autoPool);
}

/// A copy of `source` from its pool (see PoolManager::Spawned).
inline engine::GameObject* Spawn(const engine::Template* source, bool autoPool) {
    return PoolManager::Spawned(source, autoPool);
}

/// A copy of `source` moved under `parent` (null: the scene root), keeping its world position; as its T.
template <std::derived_from<engine::Component> T>
T* Spawn(const engine::Template* source, engine::Transform* parent, bool autoPool) {
    engine::GameObject* copy = PoolManager::Spawned(source, autoPool);
    if (!copy) return nullptr;
    copy->transform().SetParent(parent, true);
    return copy->GetComponent<T>();
}

template <std::derived_from<engine::Component> T>
void Recycle(T* target) {
    PoolManager::Recycle(target);
}

inline void Recycle(engine::GameObject* target) {
    PoolManager::Recycle(target);
}

}  // namespace game::PoolExtension
