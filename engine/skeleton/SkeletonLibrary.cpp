#include "engine/skeleton/SkeletonLibrary.hpp"

#include "engine/object/Resources.hpp"
#include "engine/platform/Log.hpp"

namespace engine {

SkeletonDataPtr SkeletonLibrary::Get(std::string_view name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    std::string key(name);  // `name` may be the asset's own, which Forget below lets go of
    SkeletonDataPtr data;
    if (const Asset* asset = resources_.Load(key)) {
        data = SkeletonData::Load(asset->values, key);
        // The bones and animations are all there is to keep: the parsed file is several times their size.
        resources_.Forget(key);
    } else {
        Log::Error("[Skeleton] no readable skeleton asset \"" + key + "\"");
    }
    cache_.emplace(std::move(key), data);
    return data;
}

}  // namespace engine
