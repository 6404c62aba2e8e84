#pragma once
// Whole-file reads and crash-safe writes: a reader sees the old file or the new one, never half of one.

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/DateTime.hpp"

namespace engine {

/// Writes `content` to `path` through a temporary file in the same folder (write, flush, fsync, rename
/// over). Creates missing parent folders. On failure the old file is untouched, no temporary is left
/// behind, `error` (when given) names what failed, and the result is false. The temporary, "NAME.tmp-XXXXXX",
/// is locked (flock) while it is written, so that RemoveLeftTemporaries never takes it.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view content,
                     std::string* error = nullptr);

/// Removes the temporaries of `path` that writes cut off before their rename left in its folder (a killed
/// process): regular files named "NAME.tmp-" and six letters or digits that no live write holds locked. The
/// removed paths.
std::vector<std::filesystem::path> RemoveLeftTemporaries(const std::filesystem::path& path);

/// How a whole-file read ended.
enum class ReadStatus {
    Read,      // `content` holds the file
    Missing,   // no such file
    Failed,    // it exists but could not be read: permissions, I/O, or not a regular file (a FIFO, a folder)
    TooLarge,  // a regular file larger than the reader accepts; nothing was read
};

struct FileRead {
    ReadStatus status = ReadStatus::Missing;
    std::string content;
    std::string error;  // why, unless Read
};

/// Reads a regular file whole. The file is opened without blocking and checked with fstat before anything
/// is read, so a FIFO or a device in its place is refused at once instead of waiting for a writer.
FileRead ReadRegularFile(const std::filesystem::path& path,
                         std::uintmax_t maxBytes = std::numeric_limits<std::uintmax_t>::max());

/// The whole content of a regular file, or none when it is missing or cannot be read (`error` says why).
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string* error = nullptr);

/// The name a file is kept under when it is set aside at `stamp`: "NAME.corrupt-YYYYMMDD-HHMMSS", with
/// "-2", "-3"... after it for the later ones of the same second (`serial` > 1).
std::filesystem::path CorruptPath(const std::filesystem::path& path, DateTime stamp, int serial = 1);

/// Moves a file that could not be parsed aside under the first free CorruptPath, so that a fresh start does
/// not destroy it. An older kept file is never replaced. The kept path, or none (`error` says why).
std::optional<std::filesystem::path> KeepCorrupt(const std::filesystem::path& path, DateTime stamp,
                                                 std::string* error = nullptr);

/// Writes `content` (what was read from `path`) to the first free CorruptPath, leaving `path` in place: the
/// original of a record that was read with damaged fields survives the next save. Never replaces a file.
std::optional<std::filesystem::path> KeepCopy(const std::filesystem::path& path, std::string_view content,
                                              DateTime stamp, std::string* error = nullptr);

}  // namespace engine
