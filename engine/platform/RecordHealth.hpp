#pragma once
// RecordHealth: what the run's record files went through, in one place for the player's notices and for the
// exit status of a script run.

#include <filesystem>
#include <optional>
#include <set>
#include <vector>

#include "engine/platform/DateTime.hpp"

namespace engine {

class Clock;

/// Shared by every record file of one engine (the player record, the level save, the settings). Remembers the
/// files that could not be read (they are not written over for the rest of the run), whether a save failed,
/// and the problems the player has not been told about yet. Main thread only.
class RecordHealth {
public:
    /// What the player is told about.
    enum class Problem {
        Unreadable,  // a record file exists but could not be read: it is kept and not written this run
        SaveFailed,  // a save did not reach the disk
    };

    /// `clock` (not owned, may be none) stamps the names of kept files; without one the system's local time
    /// does.
    explicit RecordHealth(const Clock* clock = nullptr);

    /// The stamp for a file kept now.
    DateTime Now() const;

    /// `file` could not be read: from now on it is not written over, and the player is told (once a file).
    void NoteUnreadable(const std::filesystem::path& file);
    bool WritesBlocked(const std::filesystem::path& file) const;

    /// A save of `file` failed. The first failure of a file, and the first after it was saved again, is told;
    /// a save refused because the file could not be read is not told again.
    void NoteSaveFailed(const std::filesystem::path& file);
    void NoteSaveSucceeded(const std::filesystem::path& file);
    /// Whether any save failed in this run: a script run ends with a failure status then.
    bool SaveFailed() const { return saveFailed_; }

    /// The oldest problem not told yet, now counted as told; none when all were. Each kind waits once.
    std::optional<Problem> TakeUntold();
    bool HasUntold() const { return !untold_.empty(); }

private:
    void Tell(Problem problem);

    const Clock* clock_;
    std::set<std::filesystem::path> unreadable_;
    std::vector<Problem> untold_;
    std::set<std::filesystem::path> failing_;  // their last save failed and the player was told
    bool saveFailed_ = false;
};

}  // namespace engine
