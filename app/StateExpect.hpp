#pragma once
// StateExpect: what the `expect PATH VALUE` script line compares: a value of the state line against text.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace app {

/// The value at a dotted path of `state` ("hero.power", "level.rooms.3.unlocked": names of object members,
/// indices of array elements); null when the path leads nowhere.
const nlohmann::ordered_json* FindStatePath(const nlohmann::ordered_json& state, std::string_view path);

/// Why the value at `path` is not `expected`, or none when it is. `expected` is read as JSON when it is JSON
/// (23, true, null, [1,1], "text with spaces "), else as a plain text (IDLE); numbers compare by value.
std::optional<std::string> CheckExpectation(const nlohmann::ordered_json& state, std::string_view path,
                                            std::string_view expected);

}  // namespace app
