#pragma once
// Fingerprint: a 64-bit digest of what a drawing depends on, to tell cheaply whether it would come out the
// same.

#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

namespace engine {

/// Accumulates values word by word (a multiply-rotate mix: fast enough to digest every static shape of a
/// castle each frame). Equal inputs give equal digests; different ones collide with odds of about 2^-64.
class Fingerprint {
public:
    template <typename T>
    void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        AddBytes(&value, sizeof(T));
    }
    template <typename T>
    void AddSpan(std::span<const T> values) {
        static_assert(std::is_trivially_copyable_v<T>);
        Add(values.size());
        AddBytes(values.data(), values.size_bytes());
    }
    void AddBytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (; size >= 8; size -= 8, bytes += 8) {
            std::uint64_t word;
            std::memcpy(&word, bytes, 8);
            Mix(word);
        }
        if (size > 0) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes, size);
            Mix(word ^ (std::uint64_t{size} << 56));
        }
    }
    std::uint64_t Value() const { return state_ ^ (state_ >> 29); }

private:
    void Mix(std::uint64_t word) {
        // Unsigned arithmetic: wrapping is the point of a hash mix.
        state_ = (state_ ^ word) * 0x9E3779B97F4A7C15ULL;
        state_ = (state_ << 23) | (state_ >> 41);
    }
    std::uint64_t state_ = 0x243F6A8885A308D3ULL;
};

}  // namespace engine
