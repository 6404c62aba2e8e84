#pragma once
// ClipLibrary: clips synthesised from the sound recipes of the assets, by asset name, made on demand.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.hpp"

namespace engine {

class Resources;

/// "Sounds/punch" -> the clip synthesised from assets/Sounds/punch.json, named "punch". `Get` answers at once
/// with a deferred clip and hands it to the library's worker thread, which makes its samples in the
/// background; a clip played before the worker reached it is made by the thread that plays it (once either
/// way). The library only remembers the clips someone holds: a screen that goes takes its sounds and music
/// with it, and what no scene asked for is never made. Main thread only, but for the worker, which reads
/// nothing but the clips it is handed.
class ClipLibrary {
public:
    explicit ClipLibrary(Resources& resources);
    /// Lets the worker finish the clip it is making, then joins it.
    ~ClipLibrary();
    ClipLibrary(const ClipLibrary&) = delete;
    ClipLibrary& operator=(const ClipLibrary&) = delete;

    /// The clip of that recipe, or null (one log line the first time) when there is no such recipe. The same
    /// clip while anyone holds it.
    AudioClipPtr Get(std::string_view name);
    /// Makes every recipe under `folder` now and keeps the clips until `Clear` (a loading screen's work);
    /// answers how many clips there are.
    std::size_t Preload(std::string_view folder = "Sounds");
    /// Lets go of every clip; sources that still hold one keep theirs.
    void Clear();
    /// Waits until the worker has made every clip handed to it so far (tests and benchmarks).
    void WaitUntilMade();

private:
    void Work(std::stop_token stop);

    Resources& resources_;
    std::map<std::string, std::weak_ptr<const AudioClip>, std::less<>> clips_;
    std::set<std::string, std::less<>> missing_;
    std::vector<AudioClipPtr> preloaded_;

    // Shared with the worker, under the mutex.
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable_any made_;
    std::deque<std::weak_ptr<const AudioClip>> queue_;
    bool making_ = false;
    // Last: started on the first Get, stopped and joined before anything above goes.
    std::jthread worker_;
};

}  // namespace engine
