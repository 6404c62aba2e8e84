#pragma once
// ShapeMemo: the results of a pure geometry step remembered by the exact bits of its input, so a shape drawn
// again unchanged (an idle character between its moves, the same character in a second camera) is not built
// again.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

namespace engine {

/// Maps an input, given as the bytes of its values, to the `T`s a step made of it. A hit needs
/// the whole input equal bit for bit (the digest only finds the candidate), so the answer is exactly what the
/// step would make: pictures drawn from it cannot differ. What is remembered lives in two generations of
/// `LOOKUPS_PER_GENERATION` lookups each: an entry used in the current or the last generation stays, older
/// ones go, so a shape drawn every frame keeps hitting while shapes that moved away are forgotten. An input
/// is stored the second time it is met (within those two generations): a shape that moves every frame is
/// never copied in, only its digest marked. The
/// buffers keep their capacity and the sizes are capped: once grown, lookups and stores do not allocate, and
/// a generation that is full simply stops remembering.
template <typename T>
class ShapeMemo {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    ShapeMemo() { key_.resize(4096); }

    static constexpr std::size_t LOOKUPS_PER_GENERATION = 4096;
    static constexpr std::size_t MAX_ENTRIES =
        LOOKUPS_PER_GENERATION;                            // per generation: one a lookup at most
    static constexpr std::size_t MAX_KEY_BYTES = 1 << 19;  // per generation
    static constexpr std::size_t MAX_VALUES = 1 << 16;     // per generation

    /// Starts the input of the next lookup.
    void BeginKey() { keyBytes_ = 0; }
    template <typename U>
    void AddKey(const U& value) {
        AddKeyBytes(&value, sizeof(U));
    }
    template <typename U>
    void AddKeys(std::span<const U> values) {
        AddKey(static_cast<std::uint32_t>(values.size()));
        AddKeyBytes(values.data(), values.size_bytes());
    }

    /// What was stored for exactly this input, valid until the next call; none on a miss, after which Store
    /// remembers the step's result for the same input.
    std::optional<std::span<const T>> Find() {
        if (++lookups_ > LOOKUPS_PER_GENERATION) {
            std::swap(current_, previous_);
            current_.Clear();
            lookups_ = 1;
        }
        stored_ = true;
        const std::span<const unsigned char> key = Key();
        hash_ = Digest(key);
        if (const Entry* e = current_.Find(hash_, key)) {
            ++hits_;
            return current_.ValuesOf(*e);
        }
        if (const Entry* e = previous_.Find(hash_, key)) {
            // Still in use: carried into the current generation so that it outlives the next turn.
            const std::span<const T> values = previous_.ValuesOf(*e);
            current_.Insert(hash_, key, values);
            ++hits_;
            return values;
        }
        ++misses_;
        stored_ = false;
        // Remembered on the second sight: what moves every frame (a camera pan) costs a mark, not a copy.
        storable_ = current_.Seen(hash_) || previous_.Seen(hash_);
        if (!storable_) current_.MarkSeen(hash_);
        return std::nullopt;
    }
    void Store(std::span<const T> values) {
        if (stored_) return;
        stored_ = true;
        if (storable_) current_.Insert(hash_, Key(), values);
    }

    std::uint64_t Hits() const { return hits_; }
    std::uint64_t Misses() const { return misses_; }

private:
    struct Entry {
        std::uint64_t hash;
        std::uint32_t keyAt, keyBytes, valueAt, valueCount;
    };

    class Generation {
    public:
        void Clear() {
            entries_.clear();
            keys_.clear();
            values_.clear();
            seenCount_ = 0;
            // Every slot of an earlier stamp reads as free: nothing to wipe, but at the wrap.
            if (++stamp_ == 0) {
                std::fill(slots_.begin(), slots_.end(), std::uint64_t{0});
                std::fill(seenStamps_.begin(), seenStamps_.end(), 0u);
                stamp_ = 1;
            }
        }
        /// Digests of inputs met once and not stored yet.
        bool Seen(std::uint64_t hash) const {
            if (seen_.empty()) return false;
            for (std::size_t i = hash & (SLOTS - 1); seenStamps_[i] == stamp_; i = (i + 1) & (SLOTS - 1))
                if (seen_[i] == hash) return true;
            return false;
        }
        void MarkSeen(std::uint64_t hash) {
            if (seenCount_ >= MAX_ENTRIES) return;
            if (seen_.empty()) {
                seen_.assign(SLOTS, 0u);
                seenStamps_.assign(SLOTS, 0u);
            }
            std::size_t i = hash & (SLOTS - 1);
            while (seenStamps_[i] == stamp_) i = (i + 1) & (SLOTS - 1);
            seen_[i] = hash;
            seenStamps_[i] = stamp_;
            ++seenCount_;
        }
        const Entry* Find(std::uint64_t hash, std::span<const unsigned char> key) const {
            if (slots_.empty()) return nullptr;
            for (std::size_t i = hash & (SLOTS - 1);; i = (i + 1) & (SLOTS - 1)) {
                const std::uint64_t slot = slots_[i];
                if ((slot >> 32) != stamp_) return nullptr;
                const std::size_t at = (slot & 0xFFFFFFFFu) - 1;
                if (at >= entries_.size()) return nullptr;
                const Entry& e = entries_[at];
                if (e.hash == hash && e.keyBytes == key.size() &&
                    std::memcmp(keys_.data() + e.keyAt, key.data(), key.size()) == 0)
                    return &e;
            }
        }
        std::span<const T> ValuesOf(const Entry& e) const {
            return {values_.data() + e.valueAt, e.valueCount};
        }
        void Insert(std::uint64_t hash, std::span<const unsigned char> key, std::span<const T> values) {
            if (entries_.size() >= MAX_ENTRIES || keys_.size() + key.size() > MAX_KEY_BYTES ||
                values_.size() + values.size() > MAX_VALUES)
                return;
            if (slots_.empty()) {
                // Grown once to the caps: steady drawing never makes them grow again.
                slots_.assign(SLOTS, 0u);
                entries_.reserve(MAX_ENTRIES);
                keys_.reserve(MAX_KEY_BYTES);
                values_.reserve(MAX_VALUES);
            }
            std::size_t i = hash & (SLOTS - 1);
            while ((slots_[i] >> 32) == stamp_) i = (i + 1) & (SLOTS - 1);
            entries_.push_back(
                {hash, static_cast<std::uint32_t>(keys_.size()), static_cast<std::uint32_t>(key.size()),
                 static_cast<std::uint32_t>(values_.size()), static_cast<std::uint32_t>(values.size())});
            slots_[i] = (std::uint64_t{stamp_} << 32) | entries_.size();
            keys_.insert(keys_.end(), key.begin(), key.end());
            values_.insert(values_.end(), values.begin(), values.end());
        }

    private:
        // Twice the entries: probes stay short.
        static constexpr std::size_t SLOTS = 2 * MAX_ENTRIES;
        std::vector<Entry> entries_;
        std::vector<unsigned char> keys_;
        std::vector<T> values_;
        std::vector<std::uint64_t> slots_;  // the generation's stamp, entry index + 1
        std::vector<std::uint64_t> seen_;
        std::vector<std::uint32_t> seenStamps_;
        std::size_t seenCount_ = 0;
        std::uint32_t stamp_ = 1;
    };

    // Four independent lanes of a multiply-rotate mix: a key is looked up for every shape drawn, and one
    // chain of multiplies over a long outline was most of a hit's cost. Unsigned: wrapping is the point.
    static std::uint64_t Digest(std::span<const unsigned char> key) {
        constexpr std::uint64_t K = 0x9E3779B97F4A7C15ULL;
        std::uint64_t lane[4] = {0x243F6A8885A308D3ULL, 0x13198A2E03707344ULL, 0xA4093822299F31D0ULL,
                                 0x082EFA98EC4E6C89ULL};
        const unsigned char* p = key.data();
        std::size_t left = key.size();
        for (; left >= 32; left -= 32, p += 32) {
            std::uint64_t words[4];
            std::memcpy(words, p, 32);
            for (int i = 0; i < 4; ++i) {
                lane[i] = (lane[i] ^ words[i]) * K;
                lane[i] = (lane[i] << 23) | (lane[i] >> 41);
            }
        }
        std::uint64_t tail[4] = {0, 0, 0, 0};
        std::memcpy(tail, p, left);
        std::uint64_t h = key.size();
        for (int i = 0; i < 4; ++i) {
            lane[i] = ((lane[i] ^ tail[i]) * K);
            h = ((h ^ lane[i]) * K);
            h = (h << 23) | (h >> 41);
        }
        return h ^ (h >> 29);
    }

    void AddKeyBytes(const void* data, std::size_t size) {
        // The buffer only grows (the first long keys); then a key is a few copies, nothing cleared.
        if (keyBytes_ + size > key_.size()) key_.resize(std::max(2 * key_.size(), keyBytes_ + size));
        std::memcpy(key_.data() + keyBytes_, data, size);
        keyBytes_ += size;
    }
    std::span<const unsigned char> Key() const { return {key_.data(), keyBytes_}; }

    std::vector<unsigned char> key_;  // the first keyBytes_ are the key
    std::size_t keyBytes_ = 0;
    Generation current_, previous_;
    std::size_t lookups_ = 0;
    std::uint64_t hash_ = 0;
    bool stored_ = true;
    bool storable_ = false;
    std::uint64_t misses_ = 0, hits_ = 0;
};

}  // namespace engine
