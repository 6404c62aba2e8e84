#include "engine/audio/ClipLibrary.hpp"

#include <utility>

#include "engine/audio/Synthesizer.hpp"
#include "engine/object/Resources.hpp"
#include "engine/platform/Log.hpp"

namespace engine {

ClipLibrary::ClipLibrary(Resources& resources) : resources_(resources) {}

ClipLibrary::~ClipLibrary() {
    if (worker_.joinable()) {
        worker_.request_stop();
        worker_.join();
    }
}

AudioClipPtr ClipLibrary::Get(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) {
        if (AudioClipPtr clip = it->second.lock()) return clip;
    }
    if (missing_.contains(name)) return nullptr;
    std::string key(name);  // `name` may be the asset's own, which Forget below lets go of
    const Asset* asset = resources_.Load(key);
    if (!asset) {
        Log::Error("[Audio] no sound recipe " + key);
        missing_.insert(std::move(key));
        return nullptr;
    }
    // The recipe's values share the parsed file, which stays as it is: the worker may read it while the main
    // thread reads other assets.
    std::string clipName = key.substr(key.rfind('/') + 1);
    // Music loops: a screen names several tracks and plays one, so a track is made when it is played, and
    // then as it plays (its notes are kept, not its samples). Sounds are short, overlap and are wanted at
    // once when they come: the worker makes them ahead, whole.
    const bool ahead = !asset->values.Bool("loop", false);
    auto clip = std::make_shared<const AudioClip>(clipName, [values = asset->values, clipName, ahead] {
        return ahead ? Synthesize(values, clipName) : SynthesizeStreamed(values, clipName);
    });
    // The clip keeps its recipe until it has made its samples; the library holds neither.
    resources_.Forget(key);
    clips_.insert_or_assign(std::move(key), clip);
    if (ahead) {
        {
            std::lock_guard lock(mutex_);
            queue_.emplace_back(clip);
        }
        if (!worker_.joinable()) worker_ = std::jthread([this](std::stop_token stop) { Work(stop); });
        wake_.notify_one();
    }
    return clip;
}

std::size_t ClipLibrary::Preload(std::string_view folder) {
    std::size_t count = 0;
    for (const Asset* asset : resources_.LoadAll(folder)) {
        if (AudioClipPtr clip = Get(asset->name)) {
            clip->Prepare();
            preloaded_.push_back(std::move(clip));
            ++count;
        }
    }
    return count;
}

void ClipLibrary::Clear() {
    preloaded_.clear();
    clips_.clear();
    missing_.clear();
}

void ClipLibrary::WaitUntilMade() {
    std::unique_lock lock(mutex_);
    made_.wait(lock, [this] { return queue_.empty() && !making_; });
}

void ClipLibrary::Work(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        if (!wake_.wait(lock, stop, [this] { return !queue_.empty(); })) break;
        const AudioClipPtr clip = queue_.front().lock();  // null: nobody wanted it any more
        queue_.pop_front();
        making_ = true;
        lock.unlock();
        if (clip) clip->Prepare();
        lock.lock();
        making_ = false;
        made_.notify_all();
    }
    making_ = false;
    made_.notify_all();
}

}  // namespace engine
