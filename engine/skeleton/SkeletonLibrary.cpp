/*
 * Get serves a name from the cache, or loads, parses and stores it on the first request.
 */
#include "engine/skeleton/SkeletonLibrary.hpp"

#include "engine/object/Resources.hpp"
#include "engine/platform/Log.hpp"

namespace engine {

SkeletonDataPtr SkeletonLibrary::Get(std::string_view name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    SkeletonDataPtr data;
    if (const Asset* asset = resources_.Load(name)) {
        data = SkeletonData::Load(asset->values, name);
    } else {
        Log::Error("[Skeleton] no readable skeleton asset \"" + std::string(name) + "\"");
    }
    // Null is stored too, so a failed name returns at the lookup above until Clear.
    cache_.emplace(std::string(name), data);
    return data;
}

}  // namespace engine
