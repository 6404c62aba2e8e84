#pragma once
// EnumNames: the name table behind ToString / Parse / IsDefined of the game's identifier enums.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace game::detail {

/// One enumerator with the name that saves, assets and the script interface use.
template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

template <class E>
const EnumName<E>* FindEnumName(std::span<const EnumName<E>> table, E value) {
    for (const auto& entry : table) {
        if (entry.value == value) return &entry;
    }
    return nullptr;
}

/// The enumerator's name, or its integer for a value that names nothing (it may come from a damaged file).
template <class E>
std::string EnumToString(std::span<const EnumName<E>> table, E value) {
    if (const auto* entry = FindEnumName(table, value)) return std::string(entry->name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

/// Exact, case-sensitive match on a name; integers are not names.
template <class E>
std::optional<E> ParseEnumName(std::span<const EnumName<E>> table, std::string_view name) {
    for (const auto& entry : table) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

}  // namespace game::detail
