#pragma once
// Document: the level template a designer edits, the cell and character picked, and whether it changed since
// it was saved. Every edit leaves a template the game can load: two-by-two rooms whole, characters only in
// room cells, one room per room cell listed in row order (a room keeps its lock and points while its cell
// stays a room).

#include <functional>
#include <optional>
#include <vector>

#include "game/core/CharID.hpp"
#include "game/rules/CharKind.hpp"
#include "game/rules/LevelGameTemplate.hpp"

namespace leveledit {

/// What the palette adds; each is a kind of character template the catalogue knows.
enum class Palette { HERO, ENEMY, BOSS, WEAPON, AD_WEAPON, ADD, TRAP, MULTIPLY, DIVIDE };

/// The palette entry a character of this template and power belongs to; none for one the catalogue does not
/// know.
using RuleOf = std::function<std::optional<game::CharRule>(game::CharID)>;
std::optional<Palette> PaletteOf(game::CharID id, int power, const RuleOf& rules);

class Document {
public:
    explicit Document(game::LevelGameTemplate level = {}, RuleOf rules = {});

    const game::LevelGameTemplate& Level() const { return level_; }
    /// What the catalogue knows of each template.
    const RuleOf& Rules() const { return rules_; }
    bool Dirty() const { return dirty_; }
    void MarkSaved() { dirty_ = false; }

    /// The picked cell (inside the grid while it has cells) and the picked character of its room (-1: none).
    game::CellIndex Picked() const { return picked_; }
    int PickedChar() const { return pickedChar_; }
    /// The cell that carries the picked cell's room: the bottom-right cell of a two-by-two room.
    game::CellIndex RoomCell() const;
    void Pick(game::CellIndex cell, int character = -1);
    /// The cell carrying the picked room's characters.
    const game::CellData* PickedCell() const;

    /// The picked cell becomes NORMAL, NONE or INACTIVE; a two-by-two room it belongs to is split into
    /// one-cell rooms first (its characters stay with its bottom-right cell), and a cell that is no room
    /// loses its characters.
    void SetCell(game::CellDataType type);
    /// The picked cell becomes the bottom-right of a two-by-two room over it and the cells above and to its
    /// left, which give it their characters. False, with nothing changed, on the top row or the left column.
    bool MakeHall();
    /// The picked room starts open, or locked again.
    void ToggleLock();
    /// The picked room's type, round the ones its cell allows: NORMAL, INACTIVE, NONE for a one-cell room
    /// (only NORMAL unlocks its neighbours), BIG, BIG_NOBORDER for a two-by-two room.
    void CycleRoomType();
    void ToggleCondition();

    /// Appends a character of the palette entry to the picked room and picks it (the hero moves here from
    /// wherever it was). False when the picked cell is no room or the catalogue knows no such template.
    bool AddChar(Palette what);
    /// The picked character becomes the next template of the same palette entry.
    void CycleChar(int step);
    /// Adds to the picked character's power, saturating; a multiply or divide skips 0 (it would divide by 0).
    void ChangePower(int delta);
    void RemoveChar();
    /// Moves the picked character towards the front (step < 0) or the back of its room.
    void MoveChar(int step);

    /// Columns and rows, each at least 1: cells come and go at the right and the bottom, splitting the
    /// two-by-two rooms they would cut.
    void Resize(int cols, int rows);
    void SetLevelNumber(int level);

private:
    game::CellData* At(game::CellIndex c);
    void SplitHallAt(game::CellIndex c);
    void Rebuild();
    std::vector<game::CharID> Templates(Palette what) const;
    void Changed();

    game::LevelGameTemplate level_;
    RuleOf rules_;
    game::CellIndex picked_{0, 0};
    int pickedChar_ = -1;
    bool dirty_ = false;
};

}  // namespace leveledit
