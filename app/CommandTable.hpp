#pragma once
// CommandTable: the commands a script may use, each a name, an argument checker and a handler.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ScriptArguments.hpp"

namespace app {

class ScriptContext;

/// Empty when a check or a command went well, else what went wrong; the script adds the line and the name.
using CommandError = std::optional<std::string>;

/// One script command: `name ARGS...` on a line.
struct ScriptCommand {
    using Checker = std::function<CommandError(const Arguments&)>;
    using Handler = std::function<CommandError(ScriptContext&, const Arguments&)>;

    std::string name;
    std::string usage;  // the arguments as the README writes them ("X Y"); empty for none
    Checker check;      // runs before the handler, so a bad line changes nothing; null accepts anything
    Handler run;
};

/// The commands of a run. The app registers the built-in ones; game subsystems add theirs.
class CommandTable {
public:
    /// Adds the command, or replaces the one of the same name.
    void Add(ScriptCommand command);
    /// Adds a command whose arguments are checked by count and kind.
    void Add(std::string name, std::vector<Param> params, ScriptCommand::Handler run);
    /// The command of that name, or null.
    const ScriptCommand* Find(std::string_view name) const;
    /// Every command in the order they were added.
    const std::vector<ScriptCommand>& Commands() const { return commands_; }

private:
    std::vector<ScriptCommand> commands_;
};

}  // namespace app
