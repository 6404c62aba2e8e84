#include "app/ScriptContext.hpp"

#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

namespace app {

namespace {
// Script words are arbitrary bytes: invalid UTF-8 is replaced rather than failing the dump.
std::string Dump(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
}  // namespace

void ScriptContext::Print(const nlohmann::ordered_json& line) {
    out_ << Dump(line) << '\n' << std::flush;
}

void ScriptContext::PrintError(std::string_view message) {
    nlohmann::ordered_json line;
    line["error"] = std::string(message);
    const std::string text = Dump(line);
    out_ << text << '\n' << std::flush;
    err_ << text << '\n' << std::flush;
}

}  // namespace app
