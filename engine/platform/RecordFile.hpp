#pragma once
// RecordFile: one record kept in one file of the data folder: load or start fresh, atomic save, and what
// happens to a file that cannot be used. Every save of the game goes through it.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class RecordHealth;

/// Fields a reader could not take from a record (named, with why); the record still loads with their
/// defaults. Lists the first few and counts the rest, so a badly damaged file gives one readable line.
class RecordIssues {
public:
    static constexpr std::size_t MAX_LISTED = 8;

    void Add(std::string text);
    bool Empty() const { return count_ == 0; }
    std::size_t Count() const { return count_; }
    const std::vector<std::string>& Listed() const { return listed_; }
    /// "a; b; c" or "a; ...; h; and 12 more".
    std::string Summary() const;

private:
    std::vector<std::string> listed_;
    std::size_t count_ = 0;
};

/// What a parse of a record's text found.
struct RecordParse {
    bool parsed = false;  // the text gave a record (perhaps with issues)
    std::string error;    // why not, when it did not
    RecordIssues issues;  // fields that kept their defaults
};

/// How a load ended. The caller starts from a fresh record for every result but Loaded and Repaired.
enum class RecordLoad {
    Missing,     // no file yet
    Loaded,      // read and parsed
    Repaired,    // parsed, with fields that kept their defaults; the original is kept beside
    Corrupt,     // read, but it would not parse (or was too large): moved aside
    Unreadable,  // it could not be read: left in place and not written over for the rest of the run
};

/// The log texts of one kind of record. Each line adds "\n <path>: ..." (and "\n <error>: ..." for a
/// failure).
struct RecordFileLines {
    std::string_view readMissing;  // no file yet: "[DATA] Read file no found."
    std::string_view readFailed;   // unreadable or unparsable: "[DATA] Read file no found." too
    std::string_view writeDone;    // "[DATA] Write file completed."
    std::string_view writeFailed;  // "[DATA] Write file failed."
    std::string_view tag;          // starts the other lines: "[DATA]"
};

/// One record file. A load reads at most MAX_BYTES without ever blocking (a FIFO in the file's place is
/// refused, not waited on) and sorts the outcome:
/// - missing: one info line; the caller starts fresh; nothing is written yet;
/// - not readable (permissions, I/O, not a regular file): one error line; the file stays as it is, the player
///   is told through the engine's RecordHealth, and no save writes over it in this run;
/// - read but not parsed, or larger than MAX_BYTES: moved aside as "NAME.corrupt-<time>" (never replacing an
///   older one), one error line; the caller starts fresh;
/// - parsed with fields the reader could not take: one warning line naming them; a copy of the original is
///   kept as "NAME.corrupt-<time>" before the next save writes over it.
/// A save is atomic (temporary file, fsync, rename); its info line names the path and a debug line adds the
/// content; a failure is logged as an error and noted in the RecordHealth. Main thread only.
class RecordFile {
public:
    /// A record's file is at most this large (4 MiB): far beyond what the game writes, small enough to read
    /// in one go on the main thread.
    static constexpr std::uintmax_t MAX_BYTES = std::uintmax_t{4} << 20;

    using Parser = std::function<RecordParse(std::string_view text)>;

    /// `health` (not owned, may be none) is where failures are noted and what blocks writes across the
    /// RecordFile objects of one path.
    RecordFile(std::filesystem::path path, RecordFileLines lines, RecordHealth* health = nullptr);

    RecordLoad Load(const Parser& parse);
    /// Writes `text` atomically; false (logged) when the write fails or the file is not to be written over.
    bool Save(std::string_view text);
    /// True after this file could not be read in this run.
    bool WritesBlocked() const;

    const std::filesystem::path& Path() const { return path_; }

private:
    RecordLoad Unreadable(const std::string& why);

    std::filesystem::path path_;
    RecordFileLines lines_;
    RecordHealth* health_;
    bool blocked_ = false;
};

}  // namespace engine
