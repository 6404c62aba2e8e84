#include "engine/render/TextCache.hpp"

namespace engine {

size_t TextCache::KeyHash::operator()(const TextKey& k) const {
    size_t h = std::hash<std::string_view>{}(k.text);
    // Unsigned arithmetic: wrapping is the point of a hash mix.
    const auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(static_cast<size_t>(static_cast<std::uint32_t>(k.pixelSize)));
    mix(k.rgb);
    mix(static_cast<size_t>(static_cast<std::uint32_t>(k.wrapWidth)));
    mix(static_cast<size_t>(k.align));
    return h;
}

TextCache::TextCache(Rasterise rasterise, Release release, Limits limits)
    : rasterise_(std::move(rasterise)), release_(std::move(release)), limits_(limits) {
    if (limits_.maxEntries == 0) limits_.maxEntries = 1;
    index_.reserve(limits_.maxEntries + 1);
}

const TextImage* TextCache::Get(const TextKey& key) {
    if (auto it = index_.find(key); it != index_.end()) {
        lru_.splice(lru_.begin(), lru_, it->second);
        it->second->lastFrame = frame_;
        return it->second->image ? &*it->second->image : nullptr;
    }
    lru_.emplace_front();
    Entry& e = lru_.front();
    e.text.assign(key.text);
    e.key = key;
    e.key.text = e.text;
    e.lastFrame = frame_;
    ++rasterisations_;
    e.image = rasterise_ ? rasterise_(e.key) : std::nullopt;
    if (e.image && e.image->width > 0 && e.image->height > 0)
        e.bytes = static_cast<size_t>(e.image->width) * static_cast<size_t>(e.image->height) * 4;
    bytes_ += e.bytes;
    index_.emplace(e.key, lru_.begin());
    EvictOverLimits();
    return e.image ? &*e.image : nullptr;
}

void TextCache::EvictOverLimits() {
    // Over the byte budget, only texts drawn neither in this frame nor in the last one go: a screen whose
    // texts alone pass the budget keeps them instead of rasterising them anew every frame, while the sizes a
    // zoom passed through go at once. The entry count is a hard limit; the newest entry always stays.
    while (lru_.size() > 1) {
        const Entry& oldest = lru_.back();
        const bool recent = oldest.lastFrame + 1 >= frame_;
        if (lru_.size() <= limits_.maxEntries && (bytes_ <= limits_.maxBytes || recent)) break;
        Drop(std::prev(lru_.end()));
        ++evictions_;
    }
}

void TextCache::EndFrame() {
    // Most recently used first, so the idle entries are the list's tail.
    while (!lru_.empty() && frame_ - lru_.back().lastFrame >= limits_.maxIdleFrames) {
        Drop(std::prev(lru_.end()));
        ++evictions_;
    }
    ++frame_;
}

void TextCache::Drop(std::list<Entry>::iterator it) {
    // The index goes first: its key views the text inside the list node erased below.
    index_.erase(it->key);
    bytes_ -= it->bytes;
    if (it->image && it->image->texture && release_) release_(it->image->texture);
    lru_.erase(it);
}

void TextCache::Clear() {
    while (!lru_.empty()) Drop(lru_.begin());
}

}  // namespace engine
