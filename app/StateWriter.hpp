#pragma once
// StateWriter: the `state` line of the script interface, assembled from named providers.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace app {

/// Named providers of the `state` object. Each adds one key; keys appear in the order they were added.
class StateWriter {
public:
    using Provider = std::function<nlohmann::ordered_json()>;

    /// Adds the key `name`, whose value `provider` computes each time the state is written. A second
    /// provider of the same name replaces the first and keeps its place.
    void AddStateProvider(std::string name, Provider provider);
    void RemoveStateProvider(std::string_view name);
    bool HasStateProvider(std::string_view name) const;

    /// The state object: {"frame": ..., "scene": ..., ...} with one key per provider.
    nlohmann::ordered_json Write() const;

private:
    struct Entry {
        std::string name;
        Provider provider;
    };
    std::vector<Entry> entries_;
};

}  // namespace app
