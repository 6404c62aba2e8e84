/*
 * Keeps sets of unreadable and failing files beside a short queue of problems, so that repeated
 * failures of one file do not repeat the player's notice.
 */
#include "engine/platform/RecordHealth.hpp"

#include <algorithm>

#include "engine/platform/Clock.hpp"

namespace engine {

RecordHealth::RecordHealth(const Clock* clock) : clock_(clock) {}

DateTime RecordHealth::Now() const {
    return clock_ ? clock_->Now() : Clock().Now();
}

void RecordHealth::NoteUnreadable(const std::filesystem::path& file) {
    if (unreadable_.insert(file).second) Tell(Problem::Unreadable);
}

bool RecordHealth::WritesBlocked(const std::filesystem::path& file) const {
    // Paths match as spelled, not by the file they reach: "a/b" and "a/./b" are two entries.
    return unreadable_.count(file) != 0;
}

void RecordHealth::NoteSaveFailed(const std::filesystem::path& file) {
    // Set before the early return, so a refused save counts as failed too.
    saveFailed_ = true;
    // The player already knows that this file is not written this run.
    if (WritesBlocked(file)) return;
    if (failing_.insert(file).second) Tell(Problem::SaveFailed);
}

void RecordHealth::NoteSaveSucceeded(const std::filesystem::path& file) {
    failing_.erase(file);
}

std::optional<RecordHealth::Problem> RecordHealth::TakeUntold() {
    if (untold_.empty()) return std::nullopt;
    const Problem oldest = untold_.front();
    untold_.erase(untold_.begin());
    return oldest;
}

void RecordHealth::Tell(Problem problem) {
    // Two files failing before TakeUntold runs leave one SaveFailed waiting.
    if (std::find(untold_.begin(), untold_.end(), problem) == untold_.end()) untold_.push_back(problem);
}

}  // namespace engine
