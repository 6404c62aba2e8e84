#pragma once
// ScriptContext: what a script command's handler works on.

#include <iosfwd>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace app {

class Runner;

/// The running game, the script's output and its end, as one command's handler sees them.
class ScriptContext {
public:
    ScriptContext(Runner& runner, std::ostream& out, std::ostream& err)
        : runner_(runner), out_(out), err_(err) {}

    Runner& GetRunner() const { return runner_; }
    /// Writes `line` as one compact JSON line on the output and flushes it, so a driver reading live sees it.
    void Print(const nlohmann::ordered_json& line);
    /// Writes {"error": message} on the output and the same line on the error stream.
    void PrintError(std::string_view message);
    /// Ends the script once the current command returns (the `quit` command).
    void Stop() { stopped_ = true; }
    bool Stopped() const { return stopped_; }

private:
    Runner& runner_;
    std::ostream& out_;
    std::ostream& err_;
    bool stopped_ = false;
};

}  // namespace app
