/*
 * Turns the JSON of one character asset into a template record. The class is settled first because
 * it decides which type is created; the common fields follow, and a chain of casts then fills
 * those of the specific class. Only a non-object or an unknown class gives no record, while other
 * missing or mistyped fields fall back to defaults through AssetReader.
 */
#include "game/data/CharTemplate.hpp"

#include <nlohmann/json.hpp>

#include "engine/object/Resources.hpp"
#include "game/data/AssetReader.hpp"

namespace game {
namespace {

// Names must match exactly, and null means unknown. A new template class needs a line here, plus a
// branch in ReadCharTemplate if it has fields of its own.
std::unique_ptr<CharTemplate> Make(std::string_view cls) {
    if (cls == CharTemplate::CLASS_NAME) return std::make_unique<CharTemplate>();
    if (cls == HeroMainTemplate::CLASS_NAME) return std::make_unique<HeroMainTemplate>();
    if (cls == EnemyNormalTemplate::CLASS_NAME) return std::make_unique<EnemyNormalTemplate>();
    if (cls == BossNormalTemplate::CLASS_NAME) return std::make_unique<BossNormalTemplate>();
    if (cls == WeaponBaseTemplate::CLASS_NAME) return std::make_unique<WeaponBaseTemplate>();
    if (cls == HarmfulBaseTemplate::CLASS_NAME) return std::make_unique<HarmfulBaseTemplate>();
    return nullptr;
}

}  // namespace

std::unique_ptr<CharTemplate> ReadCharTemplate(const engine::Asset& asset, AssetIssues* issues,
                                               std::string& unusable) {
    const detail::Json& json = asset.values.Json();
    if (!json.is_object()) {
        unusable = "a character asset must be a JSON object";
        return nullptr;
    }
    const detail::AssetReader reader(asset.name, issues);
    const std::string cls = reader.String(json, "class", CharTemplate::CLASS_NAME);
    std::unique_ptr<CharTemplate> tpl = Make(cls);
    if (!tpl) {
        unusable = "unknown character class \"" + cls + "\"";
        return nullptr;
    }
    tpl->name = asset.name;
    // A missing or unreadable charID stays NONE and the record is still returned. An integer is
    // stored even if it names no character; ValidateChars reports both cases.
    reader.Enum(json, "charID", {}, ParseCharID, tpl->charID);
    tpl->icon = reader.String(json, "icon", "");
    tpl->image = reader.String(json, "image", "");
    tpl->nameChar = reader.String(json, "nameChar", "");
    tpl->description = reader.String(json, "description", "");
    tpl->lvlUnLock = reader.Int(json, "lvlUnLock", 0);
    tpl->skeleton = reader.String(json, "skeleton", "");

    if (auto* hero = dynamic_cast<HeroMainTemplate*>(tpl.get())) {
        // Passing the field as its own default keeps the 5.0 in the struct as the only place that
        // sets it.
        hero->speed = reader.Float(json, "speed", hero->speed);
    } else if (auto* enemy = dynamic_cast<EnemyNormalTemplate*>(tpl.get())) {
        // Bosses are read here too, through their base class. A plain CharBase matches no branch
        // and keeps just the common fields.
        enemy->typeAni = reader.String(json, "typeAni", "");
    } else if (auto* weapon = dynamic_cast<WeaponBaseTemplate*>(tpl.get())) {
        weapon->skinWeapon = reader.String(json, "skinWeapon", "");
        weapon->lstNameIdle = reader.Strings(json, "lstNameIdle");
        weapon->animW = reader.String(json, "animW", weapon->animW);
        weapon->GetWPSound = reader.String(json, "GetWPSound", "");
        reader.Enum(json, "itemID", {}, ParseItemID, weapon->itemID);
        weapon->Ads = reader.Bool(json, "Ads", false);
    } else if (auto* harmful = dynamic_cast<HarmfulBaseTemplate*>(tpl.get())) {
        harmful->isMutible = reader.Bool(json, "isMutible", false);
        harmful->soundDown = reader.String(json, "soundDown", "");
        harmful->soundUp = reader.String(json, "soundUp", "");
    }
    return tpl;
}

}  // namespace game
