#pragma once
// Whole-file reads and crash-safe writes: a reader sees the old file or the new one, never half of one.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Writes `content` to `path` through a temporary file in the same folder (write, flush, fsync, rename
/// over). Creates missing parent folders. On failure the old file is untouched, no temporary is left
/// behind, `error` (when given) names what failed, and the result is false.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view content,
                     std::string* error = nullptr);

/// The whole content of a regular file, or none when it is missing or cannot be read (`error` says why).
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string* error = nullptr);

/// Moves a file that could not be parsed aside to "NAME.corrupt" (replacing an older one), so that a fresh
/// start does not destroy it. False when there is no such file or it cannot be renamed.
bool KeepCorrupt(const std::filesystem::path& path, std::string* error = nullptr);

/// The path a file is kept under by KeepCorrupt.
std::filesystem::path CorruptPath(const std::filesystem::path& path);

}  // namespace engine
