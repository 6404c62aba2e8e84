/*
 * Walks a dotted path through a JSON state and compares the value it reaches with text from a
 * script line. The comparison relies on the walk's null result to report a missing value apart
 * from a wrong one.
 */
#include "app/StateExpect.hpp"

#include <charconv>

#include <nlohmann/json.hpp>

namespace app {

namespace {
using Json = nlohmann::ordered_json;

std::string Dump(const Json& value) {
    // The replace handler swaps invalid UTF-8 for U+FFFD; the default strict one would throw while
    // a message is being built.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}
}  // namespace

const Json* FindStatePath(const Json& state, std::string_view path) {
    const Json* at = &state;
    while (at) {
        const size_t dot = path.find('.');
        const std::string_view part = path.substr(0, dot);
        if (at->is_object()) {
            auto it = at->find(std::string(part));
            at = it == at->end() ? nullptr : &*it;
        } else if (at->is_array()) {
            size_t index = 0;
            const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), index);
            // The whole part must be a number: "3" gives index 3, while "3x", "-1" and an empty
            // part end the walk with null.
            const bool whole = ec == std::errc() && end == part.data() + part.size() && !part.empty();
            at = whole && index < at->size() ? &(*at)[index] : nullptr;
        } else {
            at = nullptr;
        }
        if (dot == std::string_view::npos) break;
        path.remove_prefix(dot + 1);
    }
    return at;
}

std::optional<std::string> CheckExpectation(const Json& state, std::string_view path,
                                            std::string_view expected) {
    Json want = Json::parse(expected, nullptr, false);
    if (want.is_discarded()) want = std::string(expected);
    const Json* got = FindStatePath(state, path);
    if (!got)
        return "expect " + std::string(path) + ": no such value in the state (wanted " + Dump(want) + ")";
    if (*got == want) return std::nullopt;
    return "expect " + std::string(path) + ": wanted " + Dump(want) + ", got " + Dump(*got);
}

}  // namespace app
