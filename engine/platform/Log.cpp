/*
 * Sends log lines to the active captures, to stderr and to an optional rotating file. The static
 * Log functions share one state object guarded by a mutex, and the level shorthands go through
 * Write, which offers a line to the captures before the minimum level is applied. A LogCapture
 * registers itself in that state on construction and leaves it on destruction. Its lines sit
 * behind its own mutex, so reading them back needs no state lock.
 */
#include "engine/platform/Log.hpp"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>

namespace engine {

namespace {

// The one global state of the log. Its sinks are our own, never spdlog's default logger, whose sink is
// stdout.
struct LogState {
    std::mutex mutex;
    bool enabled = true;
    LogLevel minLevel = LogLevel::Info;
    // The _st sinks do no locking of their own, so once the state is built they must be used with
    // its mutex held.
    std::shared_ptr<spdlog::sinks::sink> console = std::make_shared<spdlog::sinks::stderr_sink_st>();
    std::shared_ptr<spdlog::sinks::sink> file;
    // Not owned: each capture removes its own pointer in its destructor.
    std::vector<LogCapture*> captures;

    LogState() { console->set_pattern("[%l] %v"); }
};

struct LevelName {
    std::string_view name;
    LogLevel level;
};
// Names are matched exactly, case included: "warn" is found, while "warning" and "WARN" give none.
constexpr LevelName LEVEL_NAMES[] = {{"trace", LogLevel::Trace},
                                     {"debug", LogLevel::Debug},
                                     {"info", LogLevel::Info},
                                     {"warn", LogLevel::Warning},
                                     {"error", LogLevel::Error}};

// Built on the first call, which the language makes thread-safe, so logging also works from static
// initialisers in other files.
LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Trace:
            return spdlog::level::trace;
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

std::optional<LogLevel> ParseLogLevel(std::string_view name) {
    for (const LevelName& entry : LEVEL_NAMES)
        if (entry.name == name) return entry.level;
    return std::nullopt;
}

void Log::Trace(std::string_view text) {
    Write(LogLevel::Trace, text);
}
void Log::Debug(std::string_view text) {
    Write(LogLevel::Debug, text);
}
void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    // One lock around capture and print keeps lines from different threads whole and in one order.
    std::lock_guard lock(state.mutex);
    if (!state.enabled) return;
    bool quiet = false;
    // Captures come before the level test, so with the minimum at Info a Debug line is recorded
    // here and dropped just below. One quiet capture among several is enough to silence stderr.
    for (LogCapture* capture : state.captures) {
        capture->Append(level, text);
        quiet = quiet || capture->IsQuiet();
    }
    if (level < state.minLevel) return;
    const spdlog::details::log_msg line("zavrok", ToSpdlog(level),
                                        spdlog::string_view_t(text.data(), text.size()));
    // Every line is flushed at once: the log stays in order with a crash report.
    if (!quiet) {
        state.console->log(line);
        state.console->flush();
    }
    if (!state.file) return;
    try {
        state.file->log(line);
        state.file->flush();
    } catch (const std::exception& e) {
        // A full disk must not take the game down: the log goes on to stderr alone, saying so once.
        state.file.reset();
        const std::string notice =
            std::string("[Log] cannot write the log file, going on without it: ") + e.what();
        // Goes straight to the console sink, because Log::Error would lock the mutex this thread
        // already holds. The notice is printed even under a quiet capture, and captures do not
        // record it.
        state.console->log(spdlog::details::log_msg("zavrok", spdlog::level::err, notice));
        state.console->flush();
    }
}

void Log::SetEnabled(bool enabled) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.enabled = enabled;
}

bool Log::IsEnabled() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return state.enabled;
}

void Log::SetMinLevel(LogLevel level) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.minLevel = level;
}

LogLevel Log::MinLevel() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return state.minLevel;
}

bool Log::WouldWrite(LogLevel level) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Any capture makes every level count, since captures also record lines below the minimum. The
    // answer is a snapshot: another thread may change the state before the line is written.
    return state.enabled && (!state.captures.empty() || level >= state.minLevel);
}

bool Log::OpenFile(const std::filesystem::path& path, size_t maxBytes, size_t keptFiles, std::string* error) {
    // Must run before the lock below, as it takes the same non-recursive mutex. Since the old file
    // is let go first, a failed open leaves no log file at all.
    CloseFile();
    std::shared_ptr<spdlog::sinks::sink> file;
    try {
        // Opened before the lock is taken, so this disk work does not hold up other threads that
        // log.
        file = std::make_shared<spdlog::sinks::rotating_file_sink_st>(path.string(), maxBytes, keptFiles);
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
    file->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.file = std::move(file);
    return true;
}

void Log::CloseFile() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.file.reset();
}

LogCapture::LogCapture(bool quiet) : quiet_(quiet) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // The members are already built when the body runs, so other threads may append as soon as the
    // lock is released.
    state.captures.push_back(this);
}

// Taking the state mutex waits out a Write in progress, so no line is appended to a capture
// already destroyed.
LogCapture::~LogCapture() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase(state.captures, this);
}

// Write calls this with the state mutex held, so locks nest as state, then capture. Logging while
// holding mutex_ would reverse that order and could deadlock.
void LogCapture::Append(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, std::string(text)});
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

// A null level matches all levels. An empty text is found in every string, so it counts every line
// of the chosen level.
size_t LogCapture::CountMatching(const LogLevel* level, std::string_view text) const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& line) {
        return (!level || line.level == *level) && line.text.find(text) != std::string::npos;
    }));
}

bool LogCapture::Contains(std::string_view text) const {
    return CountMatching(nullptr, text) > 0;
}
bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return CountMatching(&level, text) > 0;
}
size_t LogCapture::Count(std::string_view text) const {
    return CountMatching(nullptr, text);
}
size_t LogCapture::Count(LogLevel level, std::string_view text) const {
    return CountMatching(&level, text);
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace engine
