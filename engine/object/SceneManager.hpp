#pragma once
// SceneManager: scenes registered by name and build index; loads replace every loaded scene but the
// persistent one.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Scene;

/// Progress of an asynchronous scene load.
struct AsyncOperation {
    bool isDone = false;
    float progress = 0;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    static constexpr const char* PERSISTENT_SCENE = "DontDestroyOnLoad";

    SceneManager();
    ~SceneManager();

    void RegisterScene(std::string name, int buildIndex, Builder builder);
    bool HasScene(std::string_view name) const;
    std::string SceneNameByBuildIndex(int buildIndex) const;

    /// Loads the scene in place of every loaded scene, at the end of the next frame. Null for an unknown
    /// name.
    std::shared_ptr<const AsyncOperation> LoadSceneAsync(std::string_view name);
    /// Loads at once (start-up and tests).
    bool LoadScene(std::string_view name);
    /// Performs due loads; the engine calls it at the end of every frame.
    void ProcessLoads(int frameCount);

    Scene& GetActiveScene();
    Scene& PersistentScene() { return *persistent_; }
    /// Loaded scenes in load order, the persistent root last.
    std::vector<Scene*> LoadedScenes();
    /// Moves a root object (with its children) to the root that survives scene loads.
    void DontDestroyOnLoad(GameObject& go);

    int AddSceneLoaded(std::function<void(Scene&)> callback);
    void RemoveSceneLoaded(int id);

private:
    struct Entry {
        std::string name;
        int buildIndex;
        Builder builder;
    };
    struct Pending {
        std::string name;
        int requestFrame;
        std::shared_ptr<AsyncOperation> op;
    };
    const Entry* FindEntry(std::string_view name) const;
    void Perform(const Entry& entry);

    std::vector<Entry> entries_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::unique_ptr<Scene> persistent_;
    std::vector<Pending> pending_;
    std::vector<std::pair<int, std::function<void(Scene&)>>> loadedCallbacks_;
    int nextCallbackId_ = 1;
    int currentFrame_ = 0;
};

}  // namespace engine
