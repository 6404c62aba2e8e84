#include "engine/object/Scene.hpp"

#include "engine/object/GameObject.hpp"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
    DestroyAll();
}

void Scene::DestroyAll() {
    // Notifications may create or move objects; keep going until the scene is empty.
    while (!roots_.empty()) {
        GameObject& last = *roots_.back();
        last.DestroyNow();
    }
}

}  // namespace engine
