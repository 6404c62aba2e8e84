/*
 * Keeps a run's commands in a vector, one per name, in the order the names were first added. A
 * later command of the same name takes over the earlier one's place.
 */
#include "app/CommandTable.hpp"

#include <algorithm>

namespace app {

void CommandTable::Add(ScriptCommand command) {
    auto it = std::find_if(commands_.begin(), commands_.end(),
                           [&](const ScriptCommand& c) { return c.name == command.name; });
    if (it != commands_.end()) {
        *it = std::move(command);
    } else {
        commands_.push_back(std::move(command));
    }
}

void CommandTable::Add(std::string name, std::vector<Param> params, ScriptCommand::Handler run) {
    ScriptCommand command;
    command.name = std::move(name);
    // Must come before the next statement, which moves `params` into the checker and leaves it
    // unusable.
    command.usage = Usage(params);
    command.check = [params = std::move(params)](const Arguments& args) {
        return CheckArguments(params, args);
    };
    command.run = std::move(run);
    Add(std::move(command));
}

// The pointer leads into the vector, so adding another command can invalidate it.
const ScriptCommand* CommandTable::Find(std::string_view name) const {
    for (const ScriptCommand& c : commands_)
        if (c.name == name) return &c;
    return nullptr;
}

}  // namespace app
