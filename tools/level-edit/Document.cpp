/*
 * Applies a designer's edits to a level template held in memory and keeps its room list in step
 * with the grid. Cell and room edits start from the picked cell; character edits go on through
 * RoomCell to the cell that holds the room's characters. Edits that alter cell types or the grid's
 * size end in Changed, which rebuilds the room list, while the others only set the dirty flag. The
 * rule lookup given at construction sorts templates into palette entries, and Templates uses it to
 * find what an entry can place.
 */
#include "tools/level-edit/Document.hpp"

#include <algorithm>
#include <map>
#include <utility>

#include "game/rules/CellStep.hpp"
#include "game/rules/Encounter.hpp"
#include "game/rules/Grid.hpp"

namespace leveledit {
namespace {

using game::CellData;
using game::CellDataType;
using game::CellIndex;
using game::CharID;
using T = CellDataType;

// The quarters of a two-by-two room, from its bottom-right cell.
struct Quarter {
    T type;
    int dx, dy;
};
// The order matters: MakeHall takes the bottom-right quarter as QUARTERS[3]. For a hall whose
// bottom-right cell is (3, 2) the offsets reach (2, 1), (3, 1), (2, 2) and (3, 2).
constexpr Quarter QUARTERS[] = {
    {T::BIG_TL, -1, -1}, {T::BIG_TR, 0, -1}, {T::BIG_BL, -1, 0}, {T::BIG_BR, 0, 0}};

// Rebuild compares this with the cell's type to see whether an old room still fits its cell.
bool IsHallType(game::RoomType t) {
    return t == game::RoomType::BIG || t == game::RoomType::BIG_NOBORDER;
}

bool IsQuarter(T t) {
    return t == T::BIG_TL || t == T::BIG_TR || t == T::BIG_BL || t == T::BIG_BR;
}

// The points the shipped two-by-two rooms author: the floor and the doors of a room twice as large.
game::RoomTemplate HallRoom(CellIndex at) {
    game::RoomTemplate room;
    room.indexRoom = at;
    room.type = game::RoomType::BIG;
    room.posHero = {-2.4f, -3.025f};
    room.posNormal = {2.4f, -3.025f};
    room.posOpenRight = {5.0f, -3.025f};
    room.posOpenLeft = {-5.0f, -3.025f};
    return room;
}

// A power the palette entry starts with.
int StartPower(Palette what) {
    // The sign counts as much as the size, because PaletteOf reads it: with the opposite sign,
    // ADD, MULTIPLY and DIVIDE would find no templates at all.
    switch (what) {
        case Palette::HERO:
            return 10;
        case Palette::ENEMY:
            return 5;
        case Palette::BOSS:
            return 50;
        case Palette::WEAPON:
            return 5;
        case Palette::AD_WEAPON:
            return 20;
        case Palette::ADD:
            return 5;
        case Palette::TRAP:
            return -5;
        case Palette::MULTIPLY:
            return 2;
        case Palette::DIVIDE:
            return -2;
    }
    return 1;
}

}  // namespace

std::optional<Palette> PaletteOf(CharID id, int power, const RuleOf& rules) {
    // The hero is settled before the rules are asked, so it can be placed even with an empty
    // lookup.
    if (id == CharID::HERO) return Palette::HERO;
    // Calling an empty std::function throws, hence the test; without rules only the hero has an
    // entry.
    const std::optional<game::CharRule> rule = rules ? rules(id) : std::nullopt;
    if (!rule) return std::nullopt;
    switch (rule->kind) {
        case game::CharKind::ENEMY:
            return Palette::ENEMY;
        case game::CharKind::BOSS:
            return Palette::BOSS;
        case game::CharKind::WEAPON:
            // The bare hands are a weapon template too, but no item: nothing a designer places.
            if (rule->itemID == game::ItemID::NONE) return std::nullopt;
            return rule->ads ? Palette::AD_WEAPON : Palette::WEAPON;
        case game::CharKind::HARMFUL:
            // The same template is a multiply at power 2 and a divide at power -2; only the sign
            // decides.
            if (rule->mutible) return power < 0 ? Palette::DIVIDE : Palette::MULTIPLY;
            // HARMFUL_ADD at 5 is ADD and at -5 is TRAP; another harmful template that is not
            // mutible is TRAP at either sign.
            return power < 0 || id != CharID::HARMFUL_ADD ? Palette::TRAP : Palette::ADD;
        case game::CharKind::CHAR:
        case game::CharKind::HERO:
            break;
    }
    return std::nullopt;
}

Document::Document(game::LevelGameTemplate level, RuleOf rules)
    : level_(std::move(level)), rules_(std::move(rules)) {
    // The room list is kept as it was given: nothing is rebuilt here, and the document starts out
    // not dirty.
    Pick({0, 0});
}

game::CellData* Document::At(CellIndex c) {
    return level_.levelData.GetCellDataByXY(c.x, c.y);
}

void Document::Pick(CellIndex cell, int character) {
    const auto& data = level_.levelData;
    if (data.AmountCol() == 0 || data.AmountRow() == 0) {
        picked_ = {0, 0};
        pickedChar_ = -1;
        return;
    }
    // Cells outside the grid move to the nearest edge, so (-1, 2) picks (0, 2). This must come
    // before PickedCell, which starts from picked_.
    picked_ = {std::clamp(cell.x, 0, data.AmountCol() - 1), std::clamp(cell.y, 0, data.AmountRow() - 1)};
    const CellData* c = PickedCell();
    const int count = c ? static_cast<int>(c->lstCharData.size()) : 0;
    // An index the room does not have means no character, not the nearest one.
    pickedChar_ = character >= 0 && character < count ? character : -1;
}

CellIndex Document::RoomCell() const {
    // When no room cell is found, the picked cell stands for itself, so callers still get an index
    // to look up.
    return game::rules::RoomCellOf(level_.levelData, picked_).value_or(picked_);
}

const CellData* Document::PickedCell() const {
    const CellIndex at = RoomCell();
    return level_.levelData.GetCellDataByXY(at.x, at.y);
}

void Document::SplitHallAt(CellIndex c) {
    const std::optional<CellIndex> br = game::rules::RoomCellOf(level_.levelData, c);
    const CellData* cell = br ? level_.levelData.GetCellDataByXY(br->x, br->y) : nullptr;
    // A cell that is no quarter is left alone, so callers may split without asking first.
    if (!cell || !IsQuarter(level_.levelData.GetCellDataByXY(c.x, c.y)->type)) return;
    for (const Quarter& q : QUARTERS) {
        // Only types change; the characters stay where they are, in the bottom-right cell. Each
        // part is tested again so that a cell which is not a quarter keeps its type.
        if (CellData* part = At(game::CellStep(*br, q.dx, q.dy)); part && IsQuarter(part->type))
            part->type = T::NORMAL;
    }
}

void Document::SetCell(CellDataType type) {
    CellData* cell = At(picked_);
    // Quarters are refused because one alone would be a broken hall; MakeHall sets all four
    // together.
    if (!cell || IsQuarter(type)) return;
    // Split before the type is written: afterwards the cell would no longer be a quarter, and the
    // other three would keep their hall types.
    SplitHallAt(picked_);
    cell->type = type;
    if (!game::IsRoomCell(type)) {
        cell->lstCharData.clear();
        pickedChar_ = -1;
    }
    Changed();
}

bool Document::MakeHall() {
    if (picked_.x < 1 || picked_.y < 1 || !At(picked_)) return false;
    std::vector<game::CharData> chars;
    // Each of the four cells may belong to a different hall. Splitting them all before any type is
    // written keeps quarters of those halls from being left behind outside the new one.
    for (const Quarter& q : QUARTERS) SplitHallAt(game::CellStep(picked_, q.dx, q.dy));
    // The bottom-right cell's own characters first, then those of the cells it takes over.
    for (const Quarter& q : {QUARTERS[3], QUARTERS[0], QUARTERS[1], QUARTERS[2]}) {
        CellData* part = At(game::CellStep(picked_, q.dx, q.dy));
        chars.insert(chars.end(), part->lstCharData.begin(), part->lstCharData.end());
        part->lstCharData.clear();
        part->type = q.type;
    }
    // The list is stored only after the loop, which empties this cell along with the other three.
    At(picked_)->lstCharData = std::move(chars);
    pickedChar_ = -1;
    Changed();
    return true;
}

void Document::ToggleLock() {
    for (game::RoomTemplate& room : level_.lstRoom) {
        if (room.indexRoom == RoomCell()) {
            room.isUnLock = !room.isUnLock;
            dirty_ = true;
        }
    }
}

void Document::CycleRoomType() {
    using game::RoomType;
    for (game::RoomTemplate& room : level_.lstRoom) {
        if (!(room.indexRoom == RoomCell())) continue;
        // The two cycles never cross, so a room's type keeps agreeing with its cell and Rebuild
        // goes on keeping the room.
        switch (room.type) {
            case RoomType::NORMAL:
                room.type = RoomType::INACTIVE;
                break;
            case RoomType::INACTIVE:
                room.type = RoomType::NONE;
                break;
            case RoomType::NONE:
                room.type = RoomType::NORMAL;
                break;
            case RoomType::BIG:
                room.type = RoomType::BIG_NOBORDER;
                break;
            case RoomType::BIG_NOBORDER:
                room.type = RoomType::BIG;
                break;
        }
        dirty_ = true;
    }
}

void Document::ToggleCondition() {
    auto& c = level_.levelData.codition;
    c = c == game::LevelWinCodition::KILLBOSS ? game::LevelWinCodition::KILLALLENEMY
                                              : game::LevelWinCodition::KILLBOSS;
    dirty_ = true;
}

std::vector<CharID> Document::Templates(Palette what) const {
    std::vector<CharID> ids;
    // ENEMY4_0 bounds the search; numbers in between without a template are dropped by IsDefined.
    for (int i = 0; i <= static_cast<int>(CharID::ENEMY4_0); ++i) {
        const CharID id = static_cast<CharID>(i);
        if (!game::IsDefined(id) || id == CharID::NONE) continue;
        // An add object with a negative power is a trap to the rules, but traps have templates of their own.
        if (what == Palette::TRAP && id == CharID::HARMFUL_ADD) continue;
        // The start power is tested because the entry of a harmful template depends on its sign.
        if (PaletteOf(id, StartPower(what), rules_) == what) ids.push_back(id);
    }
    return ids;
}

bool Document::AddChar(Palette what) {
    CellData* cell = At(RoomCell());
    if (!cell || !game::IsRoomCell(cell->type)) return false;
    // Looked up before the old hero is erased, so a failed call leaves the level as it was.
    const std::vector<CharID> ids = Templates(what);
    if (ids.empty()) return false;
    if (what == Palette::HERO) {
        for (game::RowData& row : level_.levelData.lstLevelRow)
            for (CellData& c : row.lstCellLevel)
                std::erase_if(c.lstCharData,
                              [](const game::CharData& ch) { return ch.charID == CharID::HERO; });
    }
    cell->Add({ids.front(), StartPower(what)});
    pickedChar_ = static_cast<int>(cell->lstCharData.size()) - 1;
    dirty_ = true;
    return true;
}

void Document::CycleChar(int step) {
    CellData* cell = At(RoomCell());
    if (!cell || pickedChar_ < 0) return;
    game::CharData& ch = cell->lstCharData[static_cast<std::size_t>(pickedChar_)];
    const std::optional<Palette> what = PaletteOf(ch.charID, ch.power, rules_);
    if (!what) return;
    const std::vector<CharID> ids = Templates(*what);
    const auto it = std::find(ids.begin(), ids.end(), ch.charID);
    // A HARMFUL_ADD with negative power counts as TRAP but is not in that list, so it stays as it
    // is.
    if (ids.empty() || it == ids.end()) return;
    const int n = static_cast<int>(ids.size());
    const int at = static_cast<int>(it - ids.begin());
    // Adding n before the second remainder keeps the index from going negative: from 0 with step
    // -1 and n = 3, -1 becomes 2. The power is left unchanged.
    ch.charID = ids[static_cast<std::size_t>(((at + step) % n + n) % n)];
    dirty_ = true;
}

void Document::ChangePower(int delta) {
    CellData* cell = At(RoomCell());
    if (!cell || pickedChar_ < 0) return;
    game::CharData& ch = cell->lstCharData[static_cast<std::size_t>(pickedChar_)];
    const std::optional<game::CharRule> rule = rules_ ? rules_(ch.charID) : std::nullopt;
    int power = game::rules::SaturatingAdd(ch.power, delta);
    // A zero goes one further the way the change was heading: 1 with -1 gives -1, turning a
    // multiply into a divide, and -1 with +1 gives 1.
    if (power == 0 && rule && rule->kind == game::CharKind::HARMFUL && rule->mutible)
        power = delta > 0 ? 1 : -1;
    ch.power = power;
    dirty_ = true;
}

void Document::RemoveChar() {
    CellData* cell = At(RoomCell());
    if (!cell || pickedChar_ < 0) return;
    cell->lstCharData.erase(cell->lstCharData.begin() + pickedChar_);
    // The pick passes to the character that moves into the gap, or to the new last one. Removing
    // the only character gives min(0, -1) = -1, no pick.
    pickedChar_ = std::min(pickedChar_, static_cast<int>(cell->lstCharData.size()) - 1);
    dirty_ = true;
}

void Document::MoveChar(int step) {
    CellData* cell = At(RoomCell());
    if (!cell || pickedChar_ < 0) return;
    // At either end the clamp gives the same index back, and the document is not marked as
    // changed.
    const int to = std::clamp(pickedChar_ + step, 0, static_cast<int>(cell->lstCharData.size()) - 1);
    if (to == pickedChar_) return;
    std::swap(cell->lstCharData[static_cast<std::size_t>(pickedChar_)],
              cell->lstCharData[static_cast<std::size_t>(to)]);
    pickedChar_ = to;
    dirty_ = true;
}

void Document::Resize(int cols, int rows) {
    auto& data = level_.levelData;
    cols = std::max(cols, 1);
    rows = std::max(rows, 1);
    // A two-by-two room that would lose a quarter becomes one-cell rooms first.
    for (int y = 0; y < data.AmountRow(); ++y) {
        for (int x = 0; x < data.AmountCol(); ++x) {
            const CellData* c = data.GetCellDataByXY(x, y);
            // Testing the bottom-right quarter is enough, since the other three lie above it or to
            // its left and survive whenever it does.
            if (c && c->type == T::BIG_BR && (x >= cols || y >= rows)) SplitHallAt({x, y});
        }
    }
    data.UpdateRow(rows, data.AmountRow() == 0 ? cols : data.AmountCol());
    data.UpdateCol(rows, cols);
    // Picks again to bring the cell inside the new grid; the picked character is dropped, even
    // when the cell stays.
    Pick(picked_);
    Changed();
}

void Document::SetLevelNumber(int level) {
    level_.level = std::max(level, 0);
    dirty_ = true;
}

void Document::Changed() {
    Rebuild();
    dirty_ = true;
}

void Document::Rebuild() {
    std::map<std::pair<int, int>, game::RoomTemplate> old;
    // Keyed by row, then column. If two rooms name the same cell, emplace keeps the first.
    for (const game::RoomTemplate& room : level_.lstRoom)
        old.emplace(std::pair{room.indexRoom.y, room.indexRoom.x}, room);
    level_.lstRoom.clear();
    const auto& data = level_.levelData;
    for (int y = 0; y < data.AmountRow(); ++y) {
        for (int x = 0; x < data.AmountCol(); ++x) {
            const CellData* c = data.GetCellDataByXY(x, y);
            if (!c || !game::IsRoomCell(c->type)) continue;
            const bool hall = c->type == T::BIG_BR;
            const auto it = old.find({y, x});
            // A room is kept whole only while it is still of the same size; a hall's points would
            // not suit a one-cell room, nor the reverse.
            if (it != old.end() && IsHallType(it->second.type) == hall) {
                level_.lstRoom.push_back(it->second);
                continue;
            }
            game::RoomTemplate room = hall ? HallRoom({x, y}) : game::RoomTemplate{};
            room.indexRoom = {x, y};
            // When the size changed, only the lock carries over; type and points start afresh.
            if (it != old.end()) room.isUnLock = it->second.isUnLock;
            level_.lstRoom.push_back(room);
        }
    }
}

}  // namespace leveledit
