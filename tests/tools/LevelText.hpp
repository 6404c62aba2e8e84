/*
 * Turns a grid of short strings into a level template, and that into a castle, so that a test can
 * show its level in a few lines. Level splits each string into words, reads the lock mark and the
 * cell type from the front, passes the rest to Char and lists a room for each room cell. Build
 * then hands the template to the castle together with TextRules. Apart from the hero, an id that
 * Char produces needs a case in TextRules, so a new kind of word means a change in both.
 */
#pragma once
// Levels written as text for the tools' tests: rows of cells, each cell a word list.
//   "."            a hole                     ""               an empty room
//   "H10"          the hero, power 10         "E5" / "B20"     an enemy / a boss
//   "W5" / "W*5"   a weapon / one behind an ad "+5" / "-6"     an add / a trap
//   "x3" / ":2"    multiply / divide          "TL" "TR" "BL"   quarters of a two-by-two room whose
//   "BR E5 E9"     bottom-right cell carries its characters
// A cell whose first word is "!" starts unlocked. The rules of each kind come from TextRules.

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/rules/Castle.hpp"

namespace leveltext {

using game::CellDataType;
using game::CharID;

// The hero has no rule and falls to the default, like any id that the words cannot spell.
inline std::optional<game::CharRule> TextRules(CharID id) {
    using game::CharKind;
    using game::CharRule;
    switch (id) {
        case CharID::ENEMY0_0:
            return CharRule{CharKind::ENEMY};
        case CharID::ENEMY2_3:
            return CharRule{CharKind::BOSS};
        case CharID::WEAPON01_0:
            return CharRule{CharKind::WEAPON, false, false, game::ItemID::Weapon_1_0};
        // Differs from the plain weapon only in the third field, which marks the one behind an ad;
        // both give the same item.
        case CharID::WEAPON01_4:
            return CharRule{CharKind::WEAPON, false, true, game::ItemID::Weapon_1_0};
        case CharID::HARMFUL_ADD:
            return CharRule{CharKind::HARMFUL};
        case CharID::HARMFUL_MUTIPLE:
            // The second field tells a multiply from an add, as both are of the harmful kind.
            return CharRule{CharKind::HARMFUL, true};
        default:
            return std::nullopt;
    }
}

// The word must not be empty, which splitting on spaces ensures. A known letter without a number
// after it makes std::stoi throw, while an unknown letter gives a default character.
inline game::CharData Char(const std::string& word) {
    auto power = [&](std::size_t from) { return std::stoi(word.substr(from)); };
    switch (word[0]) {
        case 'H':
            return {CharID::HERO, power(1)};
        case 'E':
            return {CharID::ENEMY0_0, power(1)};
        case 'B':
            return {CharID::ENEMY2_3, power(1)};
        case 'W':
            return word[1] == '*' ? game::CharData{CharID::WEAPON01_4, power(2)}
                                  : game::CharData{CharID::WEAPON01_0, power(1)};
        case '+':
        case '-':
            // The number is read from the sign itself, which std::stoi accepts: "+5" gives 5 and
            // "-6" gives -6.
            return {CharID::HARMFUL_ADD, power(0)};
        case 'x':
            return {CharID::HARMFUL_MUTIPLE, power(1)};
        case ':':
            // Division has no id of its own: ":2" becomes a multiply of power -2.
            return {CharID::HARMFUL_MUTIPLE, -power(1)};
        default:
            return {};
    }
}

inline game::LevelGameTemplate Level(const std::vector<std::vector<std::string>>& rows,
                                     game::LevelWinCodition codition = game::LevelWinCodition::KILLALLENEMY) {
    game::LevelGameTemplate tpl;
    tpl.levelData.codition = codition;
    for (std::size_t y = 0; y < rows.size(); ++y) {
        game::RowData row;
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            std::istringstream words(rows[y][x]);
            std::vector<std::string> list;
            // An empty string yields no words, so the cell keeps its default type and gets no
            // characters.
            for (std::string w; words >> w;) list.push_back(w);
            bool unlocked = false;
            if (!list.empty() && list.front() == "!") {
                unlocked = true;
                // With the mark gone, the type word is at the front again, so "! BR E5" is read
                // like "BR E5".
                list.erase(list.begin());
            }
            game::CellData cell;
            std::size_t first = 0;
            if (!list.empty()) {
                const std::string& w = list.front();
                // Assumes that the first word is a type and goes back to 0 when it is not, so that
                // the word is read as a character: "BR E5 E9" starts at 1, "E5 E9" at 0.
                first = 1;
                if (w == ".")
                    cell.type = CellDataType::NONE;
                else if (w == "TL")
                    cell.type = CellDataType::BIG_TL;
                else if (w == "TR")
                    cell.type = CellDataType::BIG_TR;
                else if (w == "BL")
                    cell.type = CellDataType::BIG_BL;
                else if (w == "BR")
                    cell.type = CellDataType::BIG_BR;
                else
                    first = 0;
            }
            for (std::size_t i = first; i < list.size(); ++i) cell.Add(Char(list[i]));
            row.lstCellLevel.push_back(cell);
            // The cell is already in its row, so one without a room still holds its place and the
            // columns after it keep their index.
            if (!game::IsRoomCell(cell.type)) continue;
            game::RoomTemplate room;
            room.indexRoom = {static_cast<int>(x), static_cast<int>(y)};
            room.type = cell.type == CellDataType::BIG_BR ? game::RoomType::BIG : game::RoomType::NORMAL;
            room.isUnLock = unlocked;
            tpl.lstRoom.push_back(room);
        }
        tpl.levelData.lstLevelRow.push_back(std::move(row));
    }
    return tpl;
}

inline game::rules::Castle Build(const game::LevelGameTemplate& tpl) {
    // If the castle cannot be built from the template, the caller gets a default one, so a mistake
    // in the text shows up in the test's own checks.
    std::optional<game::rules::Castle> castle = game::rules::Castle::Build(tpl, TextRules);
    return castle ? std::move(*castle) : game::rules::Castle();
}

}  // namespace leveltext
