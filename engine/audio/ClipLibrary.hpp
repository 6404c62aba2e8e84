#pragma once
// ClipLibrary: clips synthesised from the sound recipes of the assets, by asset name, each built once.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.hpp"

namespace engine {

class Resources;

/// "Sounds/punch" -> the clip synthesised from assets/Sounds/punch.json, named "punch". Building a clip takes
/// time (music takes the most), so it happens once per name; a missing recipe is logged once and stays null.
class ClipLibrary {
public:
    explicit ClipLibrary(Resources& resources) : resources_(resources) {}

    /// The clip of that recipe, or null (one log line the first time) when there is no such recipe.
    AudioClipPtr Get(std::string_view name);
    /// Builds every recipe under `folder` now (a loading screen's work); answers how many clips there are.
    std::size_t Preload(std::string_view folder = "Sounds");
    /// Lets go of every clip; sources that still hold one keep theirs.
    void Clear() { clips_.clear(); }

private:
    Resources& resources_;
    std::map<std::string, AudioClipPtr, std::less<>> clips_;
};

}  // namespace engine
