#pragma once
// AssetReader: lenient reads from the JSON of one authored asset, for the catalogue's .cpp files only.
// A missing field keeps its default silently; a mistyped one keeps its default and is noted for the checker.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/object/Math.hpp"
#include "game/data/ItemStack.hpp"

namespace game {

class AssetIssues;

namespace detail {

using Json = nlohmann::ordered_json;

/// How a field read went: absent, read, or present but unusable (noted, default kept).
enum class FieldState { Missing, Read, Bad };

/// Reads fields of one asset and notes what it had to skip. Without an issue sink it notes nothing.
class AssetReader {
public:
    AssetReader(std::string_view asset, AssetIssues* issues) : asset_(asset), issues_(issues) {}

    std::string_view Asset() const { return asset_; }
    /// Notes "WHERE: TEXT" (just TEXT when `where` is empty) for this asset.
    void Note(std::string_view where, std::string_view text) const;

    int Int(const Json& obj, std::string_view key, int def, std::string_view where = {}) const;
    float Float(const Json& obj, std::string_view key, float def, std::string_view where = {}) const;
    bool Bool(const Json& obj, std::string_view key, bool def, std::string_view where = {}) const;
    std::string String(const Json& obj, std::string_view key, std::string_view def,
                       std::string_view where = {}) const;
    std::vector<std::string> Strings(const Json& obj, std::string_view key,
                                     std::string_view where = {}) const;
    /// {"x": 1.5, "y": -2} or [1.5, -2].
    engine::Vec2 Vec2(const Json& obj, std::string_view key, engine::Vec2 def,
                      std::string_view where = {}) const;
    /// {"itemID": "COIN" or 1, "amount": 10}.
    ItemStack Stack(const Json& obj, std::string_view key, ItemStack def, std::string_view where = {}) const;
    /// The object or array under `key`, or none (noted when present with another type).
    const Json* Object(const Json& obj, std::string_view key, std::string_view where = {}) const;
    const Json* Array(const Json& obj, std::string_view key, std::string_view where = {}) const;

    /// An enumeration field written as its name or its integer; `out` is set only when the state is Read.
    /// An unknown name is noted as "unknown WHAT \"NAME\"". Integers are taken as they are (the checker
    /// decides whether they name something).
    FieldState EnumValue(const Json& obj, std::string_view key, std::string_view what, std::string_view where,
                         const std::function<std::optional<int>(std::string_view)>& byName, int& out) const;

    template <class E, class Parse>
    FieldState Enum(const Json& obj, std::string_view key, std::string_view where, Parse parse,
                    E& out) const {
        int value = 0;
        const FieldState state = EnumValue(
            obj, key, key, where,
            [&](std::string_view name) -> std::optional<int> {
                if (auto e = parse(name)) return static_cast<int>(*e);
                return std::nullopt;
            },
            value);
        if (state == FieldState::Read) out = static_cast<E>(value);
        return state;
    }

private:
    const Json* Field(const Json& obj, std::string_view key) const;

    std::string_view asset_;
    AssetIssues* issues_;
};

/// Reads an ItemStack object (itemID as name or integer, amount).
ItemStack ReadStackObject(const AssetReader& reader, const Json& node, ItemStack def, std::string_view where);

}  // namespace detail
}  // namespace game
