#pragma once
// ScriptInterpreter: runs a script one line at a time against a running game.

#include <iosfwd>
#include <string_view>

#include "app/ScriptContext.hpp"

namespace app {

class CommandTable;
class Runner;

/// How a script ended.
enum class ScriptEnd {
    EndOfInput,  // every line ran
    Quit,        // a `quit` command
    Stopped,     // the run stopped underneath it: a quit signal, the game quit, the window closed
    Error,       // a bad line; its error line was printed
};

/// Reads one command a line and runs it at once, so a driver on stdin can react to each `state` line.
/// Blank lines and lines whose first word starts with '#' are skipped. The first bad line (unknown command,
/// arguments its checker refuses, a handler's error) prints one error line and ends the script; the lines
/// before it have run, nothing after it does.
class ScriptInterpreter {
public:
    ScriptInterpreter(const CommandTable& commands, Runner& runner, std::ostream& out, std::ostream& err);

    /// Runs lines of `in` until its end, `quit`, a stop of the run or a bad line.
    ScriptEnd Run(std::istream& in);
    /// Runs one line as the next line of the script; false when the script ends with it (see End()).
    bool RunLine(std::string_view line);
    ScriptEnd End() const { return end_; }

private:
    bool Fail(std::string_view message);

    const CommandTable& commands_;
    Runner& runner_;
    ScriptContext context_;
    int lineNumber_ = 0;
    ScriptEnd end_ = ScriptEnd::EndOfInput;
};

/// The process exit status for a script that ended so: 2 after a bad line, else 0.
int ExitStatus(ScriptEnd end);

}  // namespace app
