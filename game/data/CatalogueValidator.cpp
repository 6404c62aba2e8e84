/*
 * Checks the loaded item, character and quest lists and adds an issue for each broken rule,
 * changing nothing and carrying on after a failure. Each validator walks its list once, keeps the
 * first entry of each id in a map, and then uses the map to report ids that have no entry. An
 * entry whose id is NONE or undefined is reported and skipped, so it never counts as covering an
 * id. Characters must be loaded before items are validated, because weapon items are looked up
 * among them.
 */
#include "game/data/CatalogueValidator.hpp"

#include <fmt/format.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/AssetIssues.hpp"
#include "game/data/Catalogue.hpp"

namespace game {
namespace {

// substr cuts the count to what is there, so a text shorter than the prefix simply compares
// unequal.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Every value an enumeration names, found through its own IsDefined (the enums have no list of their own).
template <class E>
std::vector<E> DefinedValues(int last) {
    // Tries the integers from 0 to `last` inclusive. A defined value outside that range would not
    // be found, and the checks for missing entries would then pass over it, so `last` has to cover
    // the whole enumeration.
    std::vector<E> out;
    for (int v = 0; v <= last; ++v) {
        if (IsDefined(static_cast<E>(v))) out.push_back(static_cast<E>(v));
    }
    return out;
}

}  // namespace

void ValidateItems(const Catalogue& catalogue, AssetIssues& issues) {
    std::map<ItemID, const ItemData*> seen;
    for (const auto& item : catalogue.LstItem()) {
        if (item->itemID == ItemID::NONE || !IsDefined(item->itemID)) {
            issues.Add(item->name,
                       item->itemID == ItemID::NONE
                           ? std::string("has no itemID")
                           : fmt::format("itemID {} names no item", static_cast<int>(item->itemID)));
            continue;
        }
        const std::string id = ToString(item->itemID);
        // emplace leaves an existing entry alone and returns it, so the message names the first
        // asset with this id. If A, B and C share an id, B and C are each reported against A.
        if (auto [it, fresh] = seen.emplace(item->itemID, item.get()); !fresh) {
            issues.Add(item->name, fmt::format("{} is also described by {}.json", id, it->second->name));
        }
        // The prefix of the item's name decides the class it must have. The comparison below is by
        // exact class name, so a skin or weapon record is also reported when its id has neither
        // prefix.
        const std::string_view wanted = StartsWith(id, "Skin_")     ? SkinItemData::CLASS_NAME
                                        : StartsWith(id, "Weapon_") ? WeaponItemData::CLASS_NAME
                                                                    : ItemData::CLASS_NAME;
        if (item->ClassName() != wanted) {
            issues.Add(item->name,
                       fmt::format("{} needs the class {}, not {}", id, wanted, item->ClassName()));
        }
        // This check and the weapon check go by the record's real class, not its id, so they still
        // run on an entry just reported for having the wrong class.
        if (const auto* skin = dynamic_cast<const SkinItemData*>(item.get());
            skin && skin->nameSkin.empty()) {
            issues.Add(item->name, "nameSkin is empty");
        }
        if (const auto* weapon = dynamic_cast<const WeaponItemData*>(item.get())) {
            // Asking for the base class means the cast inside GetDataByCharID cannot fail, so a
            // template of another class logs no error line there. The weapon test is made by the
            // cast below, which also gives null for a null pointer, so a missing template and one
            // of the wrong class end in the same issue.
            const CharTemplate* tpl = catalogue.GetDataByCharID<CharTemplate>(weapon->weaponBase);
            if (!dynamic_cast<const WeaponBaseTemplate*>(tpl)) {
                issues.Add(item->name, fmt::format("weaponBase {} is not a weapon template",
                                                   ToString(weapon->weaponBase)));
            }
        }
    }
    for (ItemID id : DefinedValues<ItemID>(255)) {
        if (id != ItemID::NONE && !seen.count(id)) {
            // The asset name is left empty because the issue concerns an id that no asset
            // describes.
            issues.Add({}, fmt::format("Items: no item asset for {}", ToString(id)));
        }
    }
}

void ValidateChars(const Catalogue& catalogue, AssetIssues& issues) {
    std::map<CharID, const CharTemplate*> seen;
    for (const auto& tpl : catalogue.LstCharbase()) {
        if (tpl->charID == CharID::NONE || !IsDefined(tpl->charID)) {
            issues.Add(tpl->name, tpl->charID == CharID::NONE ? std::string("has no charID")
                                                              : fmt::format("charID {} names no character",
                                                                            static_cast<int>(tpl->charID)));
            continue;
        }
        const std::string id = ToString(tpl->charID);
        if (auto [it, fresh] = seen.emplace(tpl->charID, tpl.get()); !fresh) {
            issues.Add(tpl->name, fmt::format("{} also has the template {}.json", id, it->second->name));
        }
        // Unlike the item check, these casts accept derived classes, so a BossNormal passes as an
        // enemy. Any id that is not HERO and starts with neither WEAPON nor HARMFUL must be an
        // enemy. A plain CharBase, which is what the reader builds when "class" is absent, fits
        // none of the four cases and is reported.
        const bool fits =
            tpl->charID == CharID::HERO ? dynamic_cast<const HeroMainTemplate*>(tpl.get()) != nullptr
            : StartsWith(id, "WEAPON")  ? dynamic_cast<const WeaponBaseTemplate*>(tpl.get()) != nullptr
            : StartsWith(id, "HARMFUL") ? dynamic_cast<const HarmfulBaseTemplate*>(tpl.get()) != nullptr
                                        : dynamic_cast<const EnemyNormalTemplate*>(tpl.get()) != nullptr;
        if (!fits) {
            issues.Add(tpl->name, fmt::format("{} cannot have the class {}", id, tpl->ClassName()));
        }
        if (const auto* weapon = dynamic_cast<const WeaponBaseTemplate*>(tpl.get())) {
            if (weapon->skinWeapon.empty()) issues.Add(tpl->name, "skinWeapon is empty");
            if (weapon->lstNameIdle.empty()) issues.Add(tpl->name, "lstNameIdle is empty");
            if (!IsDefined(weapon->itemID)) {
                issues.Add(tpl->name,
                           fmt::format("itemID {} names no item", static_cast<int>(weapon->itemID)));
            }
        }
        // Bosses are covered too, since BossNormalTemplate derives from EnemyNormalTemplate.
        if (const auto* enemy = dynamic_cast<const EnemyNormalTemplate*>(tpl.get());
            enemy && enemy->typeAni.empty()) {
            issues.Add(tpl->name, "typeAni is empty");
        }
    }
    for (CharID id : DefinedValues<CharID>(255)) {
        if (id != CharID::NONE && !seen.count(id)) {
            issues.Add({}, fmt::format("Chars: no character template for {}", ToString(id)));
        }
    }
}

void ValidateQuests(const Catalogue& catalogue, AssetIssues& issues) {
    // The kinds the new-player lists and the renewals can hold.
    static constexpr QuestID kListed[] = {QuestID::LOGIN,         QuestID::WATCHADS,    QuestID::LEVEL,
                                          QuestID::KILL,          QuestID::SPIN,        QuestID::TRAVEL,
                                          QuestID::GETITEM,       QuestID::SPENTGEM,    QuestID::SPENTCOIN,
                                          QuestID::PASSLEVEL_500, QuestID::CLAIM_DAILY, QuestID::OWN_SKIN};
    std::map<QuestID, const QuestData*> seen;
    int dailyCandidates = 0;
    for (const auto& quest : catalogue.LstQuestData()) {
        if (quest->questID == QuestID::NONE || !IsDefined(quest->questID)) {
            issues.Add(quest->name,
                       quest->questID == QuestID::NONE
                           ? std::string("has no questID")
                           : fmt::format("questID {} names no quest", static_cast<int>(quest->questID)));
            continue;
        }
        if (auto [it, fresh] = seen.emplace(quest->questID, quest.get()); !fresh) {
            issues.Add(quest->name, fmt::format("{} is also defined by {}.json", ToString(quest->questID),
                                                it->second->name));
        }
        if (quest->questID != QuestID::LOGIN && quest->questID != QuestID::WATCHADS) ++dailyCandidates;
        // The match is exact and case-sensitive, and an empty description fails it as well.
        if (quest->description.find("[Amount]") == std::string::npos) {
            issues.Add(quest->name, "description has no [Amount] for the target");
        }
        if (quest->lvlQuest.empty()) issues.Add(quest->name, "lvlQuest is empty");
    }
    // Only the listed kinds are required, whereas items and characters need an entry for every
    // defined id found. A quest id outside this list may go undefined without an issue.
    for (QuestID id : kListed) {
        if (!seen.count(id)) issues.Add({}, fmt::format("Quests: no definition for {}", ToString(id)));
    }
    if (dailyCandidates < 3) {
        issues.Add({}, fmt::format("Quests: {} kinds besides LOGIN and WATCHADS, the daily draw needs 3",
                                   dailyCandidates));
    }
}

}  // namespace game
