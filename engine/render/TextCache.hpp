#pragma once
// TextCache: rasterised texts kept as textures, least recently used evicted first.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/RenderTypes.hpp"

namespace engine {

/// What tells one rasterised text from another. `text` is only viewed: the cache keeps its own copy.
struct TextKey {
    std::string_view text;
    int pixelSize = 0;
    std::uint32_t rgb = 0;  // alpha is applied when drawing, so fading a label never rasterises it again
    int wrapWidth = 0;
    HAlign align = HAlign::Left;
    bool operator==(const TextKey&) const = default;
};

/// A rasterised text: its texture on the device and its size in pixels.
struct TextImage {
    TextureId texture = 0;
    int width = 0;
    int height = 0;
};

/// Keeps rasterised texts so that a label drawn every frame is rasterised once. Bounded by a number of
/// entries and of texture bytes; the least recently used entries go first. Failures are remembered too, so a
/// text that cannot be drawn is not retried (and logged) every frame. Lookups of cached texts do not
/// allocate.
class TextCache {
public:
    using Rasterise = std::function<std::optional<TextImage>(const TextKey&)>;
    using Release = std::function<void(TextureId)>;
    /// The play scene of the largest level draws about 1 MB of texts a frame and a loading screen about 3 MB,
    /// which stay over the byte budget while they are drawn. The budget bounds what a zoom leaves behind:
    /// every pixel size it passes through is a text of its own.
    struct Limits {
        size_t maxEntries = 512;
        size_t maxBytes = size_t{3} << 19;  // 1.5 MB
        std::uint64_t maxIdleFrames = 300;
    };

    TextCache(Rasterise rasterise, Release release, Limits limits);
    /// Does not release textures: the device that owns them frees them all itself.
    ~TextCache() = default;
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// The image of `key`, rasterised on a miss; null when it cannot be rasterised.
    const TextImage* Get(const TextKey& key);
    /// Ends a frame: the entries idle for longer than the limit are released.
    void EndFrame();
    /// Releases every cached texture.
    void Clear();

    size_t Size() const { return lru_.size(); }
    size_t Bytes() const { return bytes_; }
    std::uint64_t Rasterisations() const { return rasterisations_; }
    std::uint64_t Evictions() const { return evictions_; }

private:
    struct Entry {
        std::string text;
        TextKey key;  // views `text`
        std::optional<TextImage> image;
        size_t bytes = 0;
        std::uint64_t lastFrame = 0;
    };
    struct KeyHash {
        size_t operator()(const TextKey& k) const;
    };
    void EvictOverLimits();
    void Drop(std::list<Entry>::iterator it);

    Rasterise rasterise_;
    Release release_;
    Limits limits_;
    std::list<Entry> lru_;  // most recently used first; list nodes never move, so keys may view their text
    std::unordered_map<TextKey, std::list<Entry>::iterator, KeyHash> index_;
    size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t rasterisations_ = 0;
    std::uint64_t evictions_ = 0;
};

}  // namespace engine
