#pragma once
// CharKind: what a character is to the rules, and the one table of kinds with the class each kind is authored
// and built as. Every other table keyed by kind (the catalogue's records, the factory's builds) asserts that
// it covers every kind, so a kind added here without its entries does not compile.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/core/ItemID.hpp"

namespace game {

/// The kind of a character template and of the character built from it.
enum class CharKind : std::uint8_t {
    CHAR = 0,  // a bare character: it stands in its room and meeting it does nothing
    HERO = 1,
    ENEMY = 2,
    BOSS = 3,  // an enemy that decides a KILLBOSS level
    WEAPON = 4,
    HARMFUL = 5,  // adds, takes, multiplies or divides the hero's power
};
/// Keep it one past the last kind.
inline constexpr std::size_t CHAR_KIND_COUNT = static_cast<std::size_t>(CharKind::HARMFUL) + 1;

/// One kind: the class its templates name ("class" in a character asset, the component type in a template)
/// and its short name in state views and log lines.
struct CharKindInfo {
    CharKind kind;
    std::string_view className;
    std::string_view name;
};

inline constexpr std::array<CharKindInfo, CHAR_KIND_COUNT> CHAR_KINDS{{
    {CharKind::CHAR, "CharBase", "char"},
    {CharKind::HERO, "HeroMain", "hero"},
    {CharKind::ENEMY, "EnemyNormal", "enemy"},
    {CharKind::BOSS, "BossNormal", "boss"},
    {CharKind::WEAPON, "WeaponBase", "weapon"},
    {CharKind::HARMFUL, "HarmfulBase", "harmful"},
}};

/// True when `table` has one entry per kind, each at its kind's position (entry i has `kind` i).
template <class Table>
constexpr bool CoversEveryKind(const Table& table) {
    if (table.size() != CHAR_KIND_COUNT) return false;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (static_cast<std::size_t>(table[i].kind) != i) return false;
    }
    return true;
}
static_assert(CoversEveryKind(CHAR_KINDS));

/// "EnemyNormal"; empty for a value that names no kind.
constexpr std::string_view ClassName(CharKind kind) {
    const auto i = static_cast<std::size_t>(kind);
    return i < CHAR_KIND_COUNT ? CHAR_KINDS[i].className : std::string_view{};
}
/// "enemy"; empty for a value that names no kind.
constexpr std::string_view KindName(CharKind kind) {
    const auto i = static_cast<std::size_t>(kind);
    return i < CHAR_KIND_COUNT ? CHAR_KINDS[i].name : std::string_view{};
}
/// The kind whose class is exactly `className`; none for an unknown class.
constexpr std::optional<CharKind> KindOfClass(std::string_view className) {
    for (const CharKindInfo& info : CHAR_KINDS) {
        if (info.className == className) return info.kind;
    }
    return std::nullopt;
}
/// Enemies and bosses: the characters the hero fights.
constexpr bool IsEnemy(CharKind kind) {
    return kind == CharKind::ENEMY || kind == CharKind::BOSS;
}

/// What the rules need to know of a character template besides its power: its kind, whether a harmful
/// object multiplies (or divides) instead of adding, and for a weapon whether it needs a watched rewarded ad
/// and the item it becomes in the hero's bag.
struct CharRule {
    CharKind kind = CharKind::CHAR;
    bool mutible = false;
    bool ads = false;
    ItemID itemID = ItemID::NONE;

    bool operator==(const CharRule&) const = default;
};

}  // namespace game
