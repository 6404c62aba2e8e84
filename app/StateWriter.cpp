/*
 * Keeps named providers in a vector and calls them in turn to build one JSON object. Adding looks
 * the name up first, so a name has at most one entry.
 */
#include "app/StateWriter.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace app {

void StateWriter::AddStateProvider(std::string name, Provider provider) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
    if (it != entries_.end()) {
        it->provider = std::move(provider);
    } else {
        entries_.push_back(Entry{std::move(name), std::move(provider)});
    }
}

void StateWriter::RemoveStateProvider(std::string_view name) {
    std::erase_if(entries_, [&](const Entry& e) { return e.name == name; });
}

bool StateWriter::HasStateProvider(std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
}

nlohmann::ordered_json StateWriter::Write() const {
    nlohmann::ordered_json state = nlohmann::ordered_json::object();
    // The ordered object keeps insertion order, so vector order becomes key order. A provider must
    // not add or remove providers here, as that can invalidate this loop.
    for (const Entry& e : entries_) state[e.name] = e.provider();
    return state;
}

}  // namespace app
