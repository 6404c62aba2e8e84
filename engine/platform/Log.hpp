#pragma once
// The debug log: one process-wide stream of lines to stderr (stdout belongs to the script interface), and
// optionally to a rotated file.

#include <cstddef>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Severity of a log line, lowest first.
enum class LogLevel { Trace, Debug, Info, Warning, Error };

/// The level of a name as the command line gives it: "trace", "debug", "info", "warn" or "error".
std::optional<LogLevel> ParseLogLevel(std::string_view name);

/// The debug log. Safe to call from any thread; formatting is the caller's (fmt::format in .cpp files).
class Log {
public:
    static void Trace(std::string_view text);
    static void Debug(std::string_view text);
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    /// A disabled log drops every line: nothing is printed and nothing is captured.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    /// Lines below this level are neither printed nor written to the file (captures still record them).
    /// Default: Info.
    static void SetMinLevel(LogLevel level);
    static LogLevel MinLevel();
    /// Whether a line at `level` goes anywhere (printed, written or captured): a caller may skip building a
    /// costly line when it does not.
    static bool WouldWrite(LogLevel level);

    /// Also writes every printed line, with its date and time, to `path`. At `maxBytes` the file is rotated
    /// (NAME.log becomes NAME.1.log, ...) and `keptFiles` older files are kept. Replaces an open file. False
    /// with `error` when the file cannot be opened; the log then goes on to stderr alone.
    static bool OpenFile(const std::filesystem::path& path, size_t maxBytes, size_t keptFiles,
                         std::string* error = nullptr);
    /// Closes the file of OpenFile, when one is open.
    static void CloseFile();
};

/// One recorded log line.
struct LogLine {
    LogLevel level;
    std::string text;
};

/// While alive, records every line written to the log (tests read them back). Captures may nest.
class LogCapture {
public:
    /// A quiet capture also keeps the captured lines off stderr for as long as it lives (not out of the
    /// file).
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
