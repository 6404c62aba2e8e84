/*
 * Loads one record's text through a caller's parser, settles what becomes of a file that cannot be
 * used, and replaces the file on save. Load turns the read status and the parse result into a
 * RecordLoad. Where the original could be neither read nor kept under another name, it sets
 * blocked_ and notes the path in the RecordHealth. Save checks both marks before it writes, so
 * Load has to come first for them to protect anything.
 */
#include "engine/platform/RecordFile.hpp"

#include <utility>

#include <fmt/format.h>

#include "engine/platform/AtomicFile.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/RecordHealth.hpp"

namespace engine {

void RecordIssues::Add(std::string text) {
    if (listed_.size() < MAX_LISTED) listed_.push_back(std::move(text));
    // Counted even when the text is dropped, since Summary and Empty rely on the full number: 20
    // issues leave 8 texts and a count of 20, which Summary ends with "and 12 more".
    ++count_;
}

std::string RecordIssues::Summary() const {
    std::string summary;
    for (const std::string& issue : listed_) {
        if (!summary.empty()) summary += "; ";
        summary += issue;
    }
    if (count_ > listed_.size()) summary += fmt::format("; and {} more", count_ - listed_.size());
    return summary;
}

RecordFile::RecordFile(std::filesystem::path path, RecordFileLines lines, RecordHealth* health)
    : path_(std::move(path)), lines_(lines), health_(health) {}

bool RecordFile::WritesBlocked() const {
    // blocked_ holds the block when there is no RecordHealth; the health adds blocks noted through
    // another object with the same path.
    return blocked_ || (health_ && health_->WritesBlocked(path_));
}

RecordLoad RecordFile::Load(const Parser& parse) {
    const DateTime stamp = health_ ? health_->Now() : Clock().Now();
    // A save killed before its rename leaves its temporary; without this sweep they would pile up run after
    // run.
    for (const std::filesystem::path& left : RemoveLeftTemporaries(path_))
        Log::Info(fmt::format("{} removed {}: the temporary of a save that was cut off", lines_.tag,
                              left.string()));
    FileRead read = ReadRegularFile(path_, MAX_BYTES);
    std::string why;
    switch (read.status) {
        case ReadStatus::Missing:
            Log::Info(fmt::format("{}\n <path>: {}", lines_.readMissing, path_.string()));
            return RecordLoad::Missing;
        case ReadStatus::Failed:
            return Unreadable(read.error);
        // Too large and not parsed both leave the switch with `why` set and meet at the move aside
        // below; the other cases return from inside it.
        case ReadStatus::TooLarge:
            why = read.error;
            break;
        case ReadStatus::Read: {
            RecordParse parsed = parse(read.content);
            if (!parsed.parsed) {
                why = parsed.error;
                break;
            }
            if (parsed.issues.Empty()) return RecordLoad::Loaded;
            std::string copyError;
            // A copy, not a move: the file stays in place as the current record until the next
            // save replaces it.
            if (auto kept = KeepCopy(path_, read.content, stamp, &copyError)) {
                Log::Warning(
                    fmt::format("{} {} holds fields that keep their defaults: {}; the original is kept "
                                "as {}",
                                lines_.tag, path_.string(), parsed.issues.Summary(), kept->string()));
            } else {
                // Without a copy the next save would lose the original, so it is not written over this run.
                blocked_ = true;
                // The file was read, but this note is what extends the block to other objects of
                // the path. The result is still Repaired, so the caller goes on with the parsed
                // values while its saves are refused.
                if (health_) health_->NoteUnreadable(path_);
                Log::Warning(
                    fmt::format("{} {} holds fields that keep their defaults: {}; no copy of the "
                                "original could be kept ({}), so it is not written over in this run",
                                lines_.tag, path_.string(), parsed.issues.Summary(), copyError));
            }
            return RecordLoad::Repaired;
        }
    }
    std::string keepError;
    // Once the file is moved aside its path is free, so blocked_ stays false and the next save can
    // write a fresh record there.
    if (auto kept = KeepCorrupt(path_, stamp, &keepError)) {
        Log::Error(fmt::format("{}\n <path>: {}\n <error>: {}; the file is kept as {}", lines_.readFailed,
                               path_.string(), why, kept->string()));
        return RecordLoad::Corrupt;
    }
    // Not moved aside, a save would write over it: it is treated like a file that cannot be read.
    return Unreadable(fmt::format("{}; it could not be kept aside ({})", why, keepError));
}

RecordLoad RecordFile::Unreadable(const std::string& why) {
    blocked_ = true;
    if (health_) health_->NoteUnreadable(path_);
    Log::Error(
        fmt::format("{}\n <path>: {}\n <error>: {}; the file is left as it is and not written over in "
                    "this run",
                    lines_.readFailed, path_.string(), why));
    return RecordLoad::Unreadable;
}

bool RecordFile::Save(std::string_view text) {
    std::string error;
    // A refused save takes the same failure path as a failed write: it is logged, noted in the
    // health and returns false.
    if (WritesBlocked()) {
        error = "it could not be read at the start of this run, so it is not written over";
    } else if (WriteFileAtomic(path_, text, &error)) {
        Log::Info(fmt::format("{}\n <path>: {}", lines_.writeDone, path_.string()));
        // The whole record only at debug level: it can be long, and it is the player's data.
        Log::Debug(fmt::format("{}\n <path>: {}\n <content>: {}", lines_.writeDone, path_.string(), text));
        if (health_) health_->NoteSaveSucceeded(path_);
        return true;
    }
    Log::Error(fmt::format("{}\n <path>: {}\n <error>: {}", lines_.writeFailed, path_.string(), error));
    if (health_) health_->NoteSaveFailed(path_);
    return false;
}

}  // namespace engine
