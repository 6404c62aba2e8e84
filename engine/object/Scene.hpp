#pragma once
// Scene: a loaded set of root game objects, registered under a name and a build index.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    int BuildIndex() const { return buildIndex_; }
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
    /// Destroys every object at once (OnDisable and OnDestroy run), as when the scene is unloaded.
    void DestroyAll();

private:
    friend class GameObject;
    friend class SceneManager;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
