#pragma once
// SkeletonLibrary: skeleton data by asset name ("Skeletons/hero"), each read once and shared.

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/skeleton/SkeletonData.hpp"

namespace engine {

class Resources;

/// Reads through the engine's Resources (assets/NAME.json). A missing or invalid asset is logged once and
/// stays null; asking again costs a map lookup.
class SkeletonLibrary {
public:
    explicit SkeletonLibrary(Resources& resources) : resources_(resources) {}

    SkeletonDataPtr Get(std::string_view name);
    /// Forgets every skeleton (after the assets folder changed); skeletons in use keep their data.
    void Clear() { cache_.clear(); }
    size_t Size() const { return cache_.size(); }

private:
    Resources& resources_;
    std::map<std::string, SkeletonDataPtr, std::less<>> cache_;
};

}  // namespace engine
