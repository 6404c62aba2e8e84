#pragma once
// The debug log: one process-wide stream of lines to stderr (stdout belongs to the script interface).

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Severity of a log line, lowest first.
enum class LogLevel { Debug, Info, Warning, Error };

/// The debug log. Safe to call from any thread; formatting is the caller's (fmt::format in .cpp files).
class Log {
public:
    static void Debug(std::string_view text);
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    /// A disabled log drops every line: nothing is printed and nothing is captured.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    /// Lines below this level are not printed (captures still record them). Default: Debug.
    static void SetMinLevel(LogLevel level);
};

/// One recorded log line.
struct LogLine {
    LogLevel level;
    std::string text;
};

/// While alive, records every line written to the log (tests read them back). Captures may nest.
class LogCapture {
public:
    /// A quiet capture also keeps the captured lines off stderr for as long as it lives.
    explicit LogCapture(bool quiet = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    /// Whether some line contains `text` (a substring match, so tests need not repeat whole lines).
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    /// How many lines contain `text`.
    size_t Count(std::string_view text) const;
    size_t Count(LogLevel level, std::string_view text) const;
    void Clear();
    bool IsQuiet() const { return quiet_; }

private:
    friend class Log;
    void Append(LogLevel level, std::string_view text);
    size_t CountMatching(const LogLevel* level, std::string_view text) const;

    const bool quiet_;
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
};

}  // namespace engine
