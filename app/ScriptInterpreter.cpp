/*
 * Runs a script line by line: each line is split, its command looked up, its arguments checked,
 * and only then its handler run. RunLine returns false to end the script and sets end_ beforehand,
 * so Run can hand end_ straight back.
 */
#include "app/ScriptInterpreter.hpp"

#include <istream>
#include <string>

#include <fmt/format.h>

#include "app/CommandTable.hpp"
#include "app/Runner.hpp"
#include "app/ScriptArguments.hpp"

namespace app {

ScriptInterpreter::ScriptInterpreter(const CommandTable& commands, Runner& runner, std::ostream& out,
                                     std::ostream& err)
    : commands_(commands), runner_(runner), context_(runner, out, err) {}

ScriptEnd ScriptInterpreter::Run(std::istream& in) {
    std::string line;
    // A quit signal interrupts a read from stdin, which then ends like the input did: check before each line.
    while (!runner_.StopRequested() && std::getline(in, line)) {
        if (!RunLine(line)) return end_;
    }
    // A failed read can mean a signal as well as the end of input, so the stop request is asked
    // about again.
    end_ = runner_.StopRequested() ? ScriptEnd::Stopped : ScriptEnd::EndOfInput;
    return end_;
}

bool ScriptInterpreter::RunLine(std::string_view line) {
    // Counted before blank and comment lines are skipped, so error messages match the script's own
    // numbering.
    ++lineNumber_;
    std::vector<std::string> words = SplitWords(line);
    if (words.empty() || words.front().starts_with('#')) return true;

    const std::string name = std::move(words.front());
    const ScriptCommand* command = commands_.Find(name);
    if (!command) return Fail(fmt::format("unknown command \"{}\"", name));

    words.erase(words.begin());
    const Arguments args(std::move(words));
    if (command->check) {
        if (CommandError error = command->check(args)) return Fail(fmt::format("{}: {}", name, *error));
    }
    if (command->run) {
        if (CommandError error = command->run(context_, args))
            return Fail(fmt::format("{}: {}", name, *error));
    }
    // A handler's error has already returned by now, so it outranks a stop. Stopped() is tested
    // before StopRequested(), so when both hold the end is Quit.
    if (context_.Stopped()) {
        end_ = ScriptEnd::Quit;
        return false;
    }
    if (runner_.StopRequested()) {
        end_ = ScriptEnd::Stopped;
        return false;
    }
    return true;
}

bool ScriptInterpreter::Fail(std::string_view message) {
    context_.PrintError(fmt::format("line {}: {}", lineNumber_, message));
    end_ = ScriptEnd::Error;
    return false;
}

int ExitStatus(ScriptEnd end) {
    return end == ScriptEnd::Error ? 2 : 0;
}

}  // namespace app
