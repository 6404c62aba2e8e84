#pragma once
// RemoteValues: remote settings as readers see them: registered defaults under fetched and activated values.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace sdk {

/// One remote setting as received or registered.
using RemoteValue = std::variant<bool, std::int64_t, double, std::string>;
/// Settings by key.
using RemoteMap = std::map<std::string, RemoteValue, std::less<>>;

/// Three layers: the registered defaults, the fetched set waiting for activation, and the active set. A key
/// missing from the active set reads its default, then the type's zero value ("", 0, 0.0, false). Every
/// getter converts between types the same lenient way, so a server that sends "30" or 30 or 30.0 is read
/// alike; numbers too large for the target saturate, never overflow.
class RemoteValues {
public:
    /// Replaces the defaults.
    void SetDefaults(RemoteMap defaults) { defaults_ = std::move(defaults); }
    /// Keeps `values` for the next Activate; an earlier unactivated set is replaced.
    void SetFetched(RemoteMap values) { fetched_ = std::move(values); }
    bool HasFetched() const { return fetched_.has_value(); }
    /// Makes the fetched set the active one. False, changing nothing, when nothing was fetched since the last
    /// activation.
    bool Activate();

    std::string GetString(std::string_view key) const;
    std::int64_t GetInt(std::string_view key) const;
    double GetDouble(std::string_view key) const;
    /// Text reads true for "1", "true", "t", "yes", "y", "on" in any case; numbers for anything but 0.
    bool GetBool(std::string_view key) const;

    /// Reads a remote settings document: one JSON object whose members are booleans, numbers or texts
    /// (arrays and objects are kept as their JSON text, nulls are skipped). None when the text is not an
    /// object; `error` says why.
    static std::optional<RemoteMap> ParseDocument(std::string_view text, std::string* error = nullptr);

private:
    const RemoteValue* Find(std::string_view key) const;

    RemoteMap defaults_;
    RemoteMap active_;
    std::optional<RemoteMap> fetched_;
};

}  // namespace sdk
