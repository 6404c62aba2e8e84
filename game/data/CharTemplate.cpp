/*
 * Turns the JSON values of a character into a record of the class that fits its kind. A table with
 * one entry per kind pairs the function that makes the record with the one that fills the fields
 * its class adds. Both public readers end in Read, which makes the record, names it, fills the
 * base fields and then the kind's own. They differ in where the kind comes from: the asset reader
 * takes it from "class" and can refuse the asset, the values reader is handed it.
 */
#include "game/data/CharTemplate.hpp"

#include <array>

#include <nlohmann/json.hpp>

#include "engine/object/AuthoredValues.hpp"
#include "engine/object/Resources.hpp"
#include "game/data/AssetReader.hpp"

namespace game {
namespace {

using detail::AssetReader;
using detail::Json;

void ReadBase(CharTemplate& tpl, const Json& json, const AssetReader& reader) {
    reader.Enum(json, "charID", {}, ParseCharID, tpl.charID);
    tpl.icon = reader.String(json, "icon", "");
    tpl.image = reader.String(json, "image", "");
    tpl.nameChar = reader.String(json, "nameChar", "");
    tpl.description = reader.String(json, "description", "");
    tpl.lvlUnLock = reader.Int(json, "lvlUnLock", 0);
    tpl.skeleton = reader.String(json, "skeleton", "");
}

// Gives the plain kind something to call, so Read can run the entry's reader without a null test.
void ReadNothing(CharTemplate&, const Json&, const AssetReader&) {}

void ReadHero(CharTemplate& tpl, const Json& json, const AssetReader& reader) {
    auto& hero = static_cast<HeroMainTemplate&>(tpl);
    // The fallback is the value the fresh record already holds, so a missing "speed" leaves 5.0
    // and the default is stated in the header alone.
    hero.speed = reader.Float(json, "speed", hero.speed);
}

// Serves bosses as well: BossNormalTemplate derives from EnemyNormalTemplate, so the cast holds
// for records of both entries.
void ReadEnemy(CharTemplate& tpl, const Json& json, const AssetReader& reader) {
    static_cast<EnemyNormalTemplate&>(tpl).typeAni = reader.String(json, "typeAni", "");
}

void ReadWeapon(CharTemplate& tpl, const Json& json, const AssetReader& reader) {
    auto& weapon = static_cast<WeaponBaseTemplate&>(tpl);
    weapon.skinWeapon = reader.String(json, "skinWeapon", "");
    weapon.lstNameIdle = reader.Strings(json, "lstNameIdle");
    weapon.animW = reader.String(json, "animW", weapon.animW);
    weapon.GetWPSound = reader.String(json, "GetWPSound", "");
    reader.Enum(json, "itemID", {}, ParseItemID, weapon.itemID);
    weapon.Ads = reader.Bool(json, "Ads", false);
}

void ReadHarmful(CharTemplate& tpl, const Json& json, const AssetReader& reader) {
    auto& harmful = static_cast<HarmfulBaseTemplate&>(tpl);
    harmful.isMutible = reader.Bool(json, "isMutible", false);
    harmful.soundDown = reader.String(json, "soundDown", "");
    harmful.soundUp = reader.String(json, "soundUp", "");
}

// Returns the base pointer whatever T is, so that all instances share one signature and fit the
// table's function pointer.
template <class T>
std::unique_ptr<CharTemplate> Make() {
    return std::make_unique<T>();
}

/// How each kind is read: its record class, and the fields that class adds to the base ones. Each reader
/// is only ever handed a record that its own entry made.
struct KindRecord {
    CharKind kind;
    std::unique_ptr<CharTemplate> (*make)();
    void (*read)(CharTemplate&, const Json&, const AssetReader&);
};

// Record uses the kind's numeric value as the index, so the entries must stand in the order of the
// CharKind values.
constexpr std::array<KindRecord, CHAR_KIND_COUNT> kRecords{{
    {CharKind::CHAR, Make<CharTemplate>, ReadNothing},
    {CharKind::HERO, Make<HeroMainTemplate>, ReadHero},
    {CharKind::ENEMY, Make<EnemyNormalTemplate>, ReadEnemy},
    {CharKind::BOSS, Make<BossNormalTemplate>, ReadEnemy},
    {CharKind::WEAPON, Make<WeaponBaseTemplate>, ReadWeapon},
    {CharKind::HARMFUL, Make<HarmfulBaseTemplate>, ReadHarmful},
}};
static_assert(CoversEveryKind(kRecords), "every character kind needs its record and its reader");

const KindRecord* Record(CharKind kind) {
    // A negative value would become a huge size_t, so the single comparison below turns away
    // numbers on both sides of the range.
    const auto i = static_cast<size_t>(kind);
    return i < kRecords.size() ? &kRecords[i] : nullptr;
}

std::unique_ptr<CharTemplate> Read(CharKind kind, const Json& json, const AssetReader& reader,
                                   std::string_view name) {
    const KindRecord* record = Record(kind);
    if (!record) return nullptr;
    std::unique_ptr<CharTemplate> tpl = record->make();
    tpl->name = std::string(name);
    ReadBase(*tpl, json, reader);
    record->read(*tpl, json, reader);
    return tpl;
}

}  // namespace

std::unique_ptr<CharTemplate> MakeCharTemplate(CharKind kind) {
    const KindRecord* record = Record(kind);
    return record ? record->make() : nullptr;
}

std::unique_ptr<CharTemplate> ReadCharTemplate(const engine::Asset& asset, AssetIssues* issues,
                                               std::string& unusable) {
    const Json& json = asset.values.Json();
    // Checked before any field is asked for, since "class" can only be looked up in an object.
    if (!json.is_object()) {
        unusable = "a character asset must be a JSON object";
        return nullptr;
    }
    const AssetReader reader(asset.name, issues);
    const std::string cls = reader.String(json, "class", CharTemplate::CLASS_NAME);
    const std::optional<CharKind> kind = KindOfClass(cls);
    if (!kind) {
        unusable = "unknown character class \"" + cls + "\"";
        return nullptr;
    }
    return Read(*kind, json, reader, asset.name);
}

std::unique_ptr<CharTemplate> ReadCharValues(CharKind kind, const engine::AuthoredValues& values,
                                             std::string_view where, AssetIssues* issues) {
    // Values that are not an object are read as an object without fields, which yields a record of
    // defaults instead of none. It is static so that one shared empty object outlives the
    // reference bound to it.
    static const Json empty = Json::object();
    const Json& json = values.IsObject() ? values.Json() : empty;
    return Read(kind, json, AssetReader(where, issues), where);
}

}  // namespace game
