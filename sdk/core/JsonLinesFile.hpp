#pragma once
// JsonLinesFile: an append-only record file, one compact JSON object a line (analytics, attribution).

#include <filesystem>
#include <string>
#include <string_view>

namespace sdk {

/// Appends whole lines to one file. Each line goes out in a single write to a file opened for appending, so
/// a crash loses at most the line being written, never an earlier one. Main thread only.
class JsonLinesFile {
public:
    /// `tag` starts the log line of a failure ("[Analytics]").
    JsonLinesFile(std::filesystem::path path, std::string tag);

    /// Appends `line` and a line break, creating the folder and the file when missing. Only a regular file is
    /// written: a symbolic link in its place is not followed and a FIFO is not waited on, both fail at once.
    /// A failure is logged once until the next success (an unwritable folder would otherwise log every event)
    /// and returns false.
    bool Append(std::string_view line);
    /// Whether the file can be opened for appending now (creates it, empty, when missing).
    bool CanWrite();
    const std::filesystem::path& Path() const { return path_; }

private:
    int Open(std::string* error);
    void Fail(const std::string& error);

    std::filesystem::path path_;
    std::string tag_;
    bool failing_ = false;
};

}  // namespace sdk
