/*
 * Keeps a table of scene builders by name and swaps the loaded scene for a newly built one on
 * request. LoadScene swaps at once, while LoadSceneAsync queues a request that ProcessLoads
 * carries out in a later frame; both end in Perform, which destroys the old scene, runs the
 * builder and then tells the registered callbacks. A separate persistent scene stays out of the
 * swap, and DontDestroyOnLoad moves root objects into it.
 */
#include "engine/object/SceneManager.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/platform/Log.hpp"

namespace engine {

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>(PERSISTENT_SCENE, -1)) {
    // Until a registered scene is loaded, objects go to an untitled scene.
    loaded_.push_back(std::make_unique<Scene>("", -1));
}

// Loaded scenes go first, newest to oldest, while the persistent scene still exists; by
// declaration order alone persistent_ would be destroyed before loaded_.
SceneManager::~SceneManager() {
    while (!loaded_.empty()) loaded_.pop_back();
    persistent_.reset();
}

// Registering a name again replaces its entry and moves it to the end of the table, which matters
// to SceneNameByBuildIndex, where the first entry with a given index wins.
void SceneManager::RegisterScene(std::string name, int buildIndex, Builder builder) {
    std::erase_if(entries_, [&](const Entry& e) { return e.name == name; });
    entries_.push_back(Entry{std::move(name), buildIndex, std::move(builder)});
}

const SceneManager::Entry* SceneManager::FindEntry(std::string_view name) const {
    for (const auto& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

bool SceneManager::HasScene(std::string_view name) const {
    return FindEntry(name) != nullptr;
}

std::string SceneManager::SceneNameByBuildIndex(int buildIndex) const {
    for (const auto& e : entries_)
        if (e.buildIndex == buildIndex) return e.name;
    return {};
}

std::shared_ptr<const AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    if (!FindEntry(name)) {
        Log::Error("[SceneManager] unknown scene \"" + std::string(name) + "\"");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    // Requested in frame 10, a load stays queued when ProcessLoads(10) runs, since 10 < 10 is
    // false, and is performed by ProcessLoads(11). Without a current engine, the last frame passed
    // to ProcessLoads counts.
    const int frame = Engine::HasCurrent() ? Engine::Current().GetTime().frameCount : currentFrame_;
    pending_.push_back(Pending{std::string(name), frame, op});
    return op;
}

bool SceneManager::LoadScene(std::string_view name) {
    const Entry* entry = FindEntry(name);
    if (!entry) {
        Log::Error("[SceneManager] unknown scene \"" + std::string(name) + "\"");
        return false;
    }
    Perform(*entry);
    return true;
}

void SceneManager::ProcessLoads(int frameCount) {
    currentFrame_ = frameCount;
    for (auto& p : pending_)
        if (p.op->progress < 0.9f) p.op->progress = 0.9f;
    // A load finishes at the end of the frame after its request, as an asynchronous load would.
    while (!pending_.empty() && pending_.front().requestFrame < frameCount) {
        // The request leaves the queue before Perform, because a builder or callback may call
        // LoadSceneAsync and reallocate pending_.
        Pending p = std::move(pending_.front());
        pending_.erase(pending_.begin());
        if (const Entry* entry = FindEntry(p.name)) Perform(*entry);
        p.op->progress = 1;
        p.op->isDone = true;
    }
}

void SceneManager::Perform(const Entry& entry) {
    const Entry copy = entry;  // callbacks may register scenes
    while (!loaded_.empty()) {
        std::unique_ptr<Scene> old = std::move(loaded_.back());
        loaded_.pop_back();
        old->DestroyAll();
    }
    loaded_.push_back(std::make_unique<Scene>(copy.name, copy.buildIndex));
    Scene& scene = *loaded_.back();
    {
        ConstructionScope scope;
        if (copy.builder) copy.builder(scene);
    }
    // Iterating over a copy lets a callback add or remove callbacks; one removed during this pass
    // still runs if its turn comes later.
    auto callbacks = loadedCallbacks_;
    for (auto& [id, cb] : callbacks)
        if (cb) cb(scene);
}

Scene& SceneManager::GetActiveScene() {
    return *loaded_.front();
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> out;
    for (auto& s : loaded_) out.push_back(s.get());
    out.push_back(persistent_.get());
    return out;
}

void SceneManager::DontDestroyOnLoad(GameObject& go) {
    if (go.Parent()) return;  // only roots can move; children go with their root
    auto& from = go.GetScene()->roots_;
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == &go; });
    if (it == from.end() || go.GetScene() == persistent_.get()) return;
    // Ownership is taken out first, since erasing the slot while it still held the object would
    // destroy it.
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    persistent_->roots_.push_back(std::move(self));
    go.SetSceneRecursive(persistent_.get());
}

int SceneManager::AddSceneLoaded(std::function<void(Scene&)> callback) {
    loadedCallbacks_.emplace_back(nextCallbackId_, std::move(callback));
    return nextCallbackId_++;
}

void SceneManager::RemoveSceneLoaded(int id) {
    std::erase_if(loadedCallbacks_, [id](const auto& p) { return p.first == id; });
}

}  // namespace engine
