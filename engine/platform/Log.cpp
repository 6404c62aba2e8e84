/*
 * Passes each log line to the live captures and then to stderr, under one process-wide mutex. The
 * level helpers end in Write, which drops the line when the log is off, hands it to the captures,
 * and prints it unless a capture is quiet or the level is too low. A LogCapture registers itself
 * in its constructor and leaves in its destructor. The log's mutex is taken before a capture's
 * own; the methods that read a capture take only the latter.
 */
#include "engine/platform/Log.hpp"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>

namespace engine {

namespace {

// The one global state of the log. The logger is our own, never spdlog's default one, whose sink is stdout.
struct LogState {
    std::mutex mutex;
    bool enabled = true;
    LogLevel minLevel = LogLevel::Debug;
    std::shared_ptr<spdlog::logger> logger;
    // Not owned: a capture's destructor removes its pointer under the same mutex.
    std::vector<LogCapture*> captures;

    LogState() {
        // The _st sink does no locking of its own; the mutex held in Write protects it.
        logger =
            std::make_shared<spdlog::logger>("zavrok", std::make_shared<spdlog::sinks::stderr_sink_st>());
        logger->set_pattern("[%l] %v");
        logger->set_level(spdlog::level::trace);
        // Flushing every line keeps the log in order with a crash report.
        logger->flush_on(spdlog::level::trace);
    }
};

LogState& State() {
    // Built on first use, so logging works during static initialization too; the language makes
    // this step thread-safe.
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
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
    for (LogCapture* capture : state.captures) {
        // Each capture records the line, even after a quiet one was found and whatever minLevel
        // is, so the level test must follow this loop.
        capture->Append(level, text);
        quiet = quiet || capture->IsQuiet();
    }
    if (quiet || level < state.minLevel) return;
    state.logger->log(ToSpdlog(level), spdlog::string_view_t(text.data(), text.size()));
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

LogCapture::LogCapture(bool quiet) : quiet_(quiet) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.captures.push_back(this);
}

LogCapture::~LogCapture() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Runs before the members are destroyed, so Write cannot reach a capture whose lines_ is gone.
    std::erase(state.captures, this);
}

void LogCapture::Append(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, std::string(text)});
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    // Returns a copy, which the caller can walk while other threads go on logging.
    return lines_;
}

size_t LogCapture::CountMatching(const LogLevel* level, std::string_view text) const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& line) {
        // A null level matches any severity. Empty text is found in every line, so it counts all
        // lines of the level.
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
