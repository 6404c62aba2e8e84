#pragma once
// CatalogueValidator: the rules the item, character and quest catalogues must keep (see LevelValidator for
// levels).

namespace game {

class AssetIssues;
class Catalogue;

/// Items: one of the right class per item in use, weapon items pointing at weapon templates.
void ValidateItems(const Catalogue& catalogue, AssetIssues& issues);
/// Characters: one template of the right class per CharID, weapons with idle animations, enemies with
/// families.
void ValidateChars(const Catalogue& catalogue, AssetIssues& issues);
/// Quests: a definition for every kind a quest list can hold, with "[Amount]" and levels; enough daily kinds.
void ValidateQuests(const Catalogue& catalogue, AssetIssues& issues);

}  // namespace game
