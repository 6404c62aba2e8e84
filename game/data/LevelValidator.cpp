/*
 * Checks authored levels and a whole assets folder, adding a line to a shared AssetIssues for each
 * broken rule it finds instead of stopping at the first. ValidateAssets tests the files of four
 * folders for parsing, loads them into one Catalogue, runs the item, character, quest and level
 * checks, and turns the collected lines into the result's problems. ValidateLevel runs the checks
 * of one level; CheckCharacters must come before CheckHero and CheckLayoutNeeds, which read the
 * hero cells it gathers. The checks do not rely on each other's success, so they must cope with
 * empty or ragged grids and undefined enum values.
 */
#include "game/data/LevelValidator.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>
#include <system_error>

#include "engine/object/AuthoredValues.hpp"
#include "engine/object/Resources.hpp"
#include "game/data/AssetIssues.hpp"
#include "game/data/Catalogue.hpp"
#include "game/data/CatalogueValidator.hpp"
#include "game/data/LevelGameReader.hpp"
#include "game/rules/CellIndex.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

// Column first, then row, both counted from 0: the third cell of the top row reads "cell (2, 0)".
std::string Cell(CellIndex c) {
    return fmt::format("cell ({}, {})", c.x, c.y);
}
std::string Cell(int x, int y) {
    return Cell(CellIndex{x, y});
}

// What a layout must give the scripted tutorial and intro: rooms at fixed cells and the hero's start cell.
struct LayoutNeed {
    // Matched against the template's own level number, not its position in the catalogue.
    int level;
    const char* what;
    std::vector<CellIndex> rooms;
    CellIndex heroCell;
};

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
// The pairs are (x, y): {6, 1} is column 6 of row 1.
const std::vector<LayoutNeed>& LayoutNeeds() {
    static const std::vector<LayoutNeed> needs = {
        {0, "the first tutorial", {{0, 1}, {1, 1}, {1, 0}, {2, 0}}, {0, 1}},
        {2, "the intro", {{6, 1}, {3, 6}, {3, 7}, {3, 8}}, {3, 8}},
    };
    return needs;
}

void CheckGrid(const LevelGameTemplate& level, AssetIssues& issues) {
    const auto& data = level.levelData;
    // Without cells there is no width to compare rows with, so this one line stands for the whole
    // grid check.
    if (data.AmountRow() == 0 || data.AmountCol() == 0) {
        issues.Add(level.name, "the layout has no cells");
        return;
    }
    // The reader refuses templates beyond these caps, so this matters for a template that was
    // built another way. It does not return: the row lengths are still compared.
    if (data.AmountRow() > LevelCaps::MAX_ROWS || data.AmountCol() > LevelCaps::MAX_COLS) {
        issues.Add(level.name,
                   fmt::format("the layout has {} rows of {} cells; a level holds at most {} rows of {}",
                               data.AmountRow(), data.AmountCol(), LevelCaps::MAX_ROWS, LevelCaps::MAX_COLS));
    }
    // Row 0 sets the width, so the comparison starts at row 1. With rows of 5, 5 and 4 cells only
    // row 2 is reported.
    for (int y = 1; y < data.AmountRow(); ++y) {
        const size_t n = data.lstLevelRow[static_cast<size_t>(y)].lstCellLevel.size();
        if (n != static_cast<size_t>(data.AmountCol())) {
            issues.Add(level.name, fmt::format("row {} has {} cells, row 0 has {}", y, n, data.AmountCol()));
        }
    }
    // Enumerations may be written as integers in the asset, so the value can lie outside the enum;
    // it is printed as a number because it has no name.
    if (!IsDefined(data.codition)) {
        issues.Add(level.name,
                   fmt::format("codition {} names no victory condition", static_cast<int>(data.codition)));
    }
}

// Appends to heroCells once per HERO entry, not once per cell, so two heroes sharing a cell are
// still counted as two. Each row is walked by its own length, which keeps ragged grids within
// bounds.
void CheckCharacters(const LevelGameTemplate& level, const Catalogue& catalogue, AssetIssues& issues,
                     std::vector<CellIndex>& heroCells) {
    const auto& rows = level.levelData.lstLevelRow;
    for (size_t y = 0; y < rows.size(); ++y) {
        for (size_t x = 0; x < rows[y].lstCellLevel.size(); ++x) {
            const CellData& cell = rows[y].lstCellLevel[x];
            const CellIndex at{static_cast<int>(x), static_cast<int>(y)};
            // An undefined type gets only this message; the branch below can then rely on ToString
            // having a real type to name.
            if (!IsDefined(cell.type)) {
                issues.Add(level.name, fmt::format("{}: type {} names no cell type", Cell(at),
                                                   static_cast<int>(cell.type)));
            } else if (!cell.lstCharData.empty() && !IsRoomCell(cell.type)) {
                issues.Add(level.name,
                           fmt::format("{}: characters in a {} cell are never shown (only NORMAL and "
                                       "BIG_BR cells hold characters)",
                                       Cell(at), ToString(cell.type)));
            }
            if (cell.lstCharData.size() > static_cast<size_t>(LevelCaps::MAX_CHARS_PER_CELL)) {
                issues.Add(level.name, fmt::format("{}: {} characters; a cell holds at most {}", Cell(at),
                                                   cell.lstCharData.size(), LevelCaps::MAX_CHARS_PER_CELL));
            }
            for (const CharData& ch : cell.lstCharData) {
                // An int reaches from -2147483648 to 2147483647, so negating INT_MIN overflows.
                // This comes before the hero branch, so a hero with that power gets two lines:
                // this one and the negative one.
                if (ch.power == INT_MIN) {
                    issues.Add(level.name, fmt::format("{}: power {} has no negation", Cell(at), ch.power));
                }
                // The hero is settled here and skips the template lookup below. A hero power of 0
                // is accepted.
                if (ch.charID == CharID::HERO) {
                    heroCells.push_back(at);
                    if (ch.power < 0) {
                        issues.Add(level.name,
                                   fmt::format("{}: the hero's power {} is negative", Cell(at), ch.power));
                    }
                    continue;
                }
                // Tested ahead of IsDefined so that an absent charID gets its own wording instead
                // of being reported as an unknown number.
                if (ch.charID == CharID::NONE) {
                    issues.Add(level.name, fmt::format("{}: a character entry has no charID", Cell(at)));
                    continue;
                }
                if (!IsDefined(ch.charID)) {
                    issues.Add(level.name, fmt::format("{}: charID {} names no character", Cell(at),
                                                       static_cast<int>(ch.charID)));
                    continue;
                }
                const auto* tpl = catalogue.GetDataByCharID<CharTemplate>(ch.charID);
                if (!tpl) {
                    issues.Add(level.name, fmt::format("{}: no character template for {}", Cell(at),
                                                       ToString(ch.charID)));
                    continue;
                }
                // The cast gives null for templates of other kinds, so the zero rule binds only
                // harmful objects with isMutible set; any other character may have power 0.
                const auto* harmful = dynamic_cast<const HarmfulBaseTemplate*>(tpl);
                if (harmful && harmful->isMutible && ch.power == 0) {
                    issues.Add(level.name,
                               fmt::format("{}: multiply object {} with power 0 (it would divide by zero)",
                                           Cell(at), ToString(ch.charID)));
                }
            }
        }
    }
}

// Counts entries, so two heroes in cell (1, 0) are reported as "2 hero entries (cell (1, 0), cell
// (1, 0))".
void CheckHero(const LevelGameTemplate& level, const std::vector<CellIndex>& heroCells, AssetIssues& issues) {
    if (heroCells.empty()) {
        issues.Add(level.name, "no hero: exactly one cell must hold a HERO entry");
    } else if (heroCells.size() > 1) {
        std::string cells;
        for (const auto& c : heroCells) cells += (cells.empty() ? "" : ", ") + Cell(c);
        issues.Add(level.name,
                   fmt::format("{} hero entries ({}): exactly one is allowed", heroCells.size(), cells));
    }
}

// A position without a cell reads as NONE, so callers can probe beyond the grid's edge, such as x
// - 1 in column 0, without a bounds test.
CellDataType TypeAt(const LevelGameData& data, int x, int y) {
    const CellData* cell = data.GetCellDataByXY(x, y);
    return cell ? cell->type : CellDataType::NONE;
}

// Looks from both sides: a BIG_BR cell must have its three quarters, and a quarter must have its
// BIG_BR. A BIG_BR at (3, 4) needs BIG_TL at (2, 3), BIG_TR at (3, 3) and BIG_BL at (2, 4). As
// each quarter type has one fixed offset, two rooms can never share a quarter.
void CheckBigRooms(const LevelGameTemplate& level, AssetIssues& issues) {
    const auto& data = level.levelData;
    struct Quarter {
        CellDataType type;
        int dx, dy;  // from the bottom-right cell to this quarter
    };
    static constexpr Quarter kQuarters[] = {
        {CellDataType::BIG_TL, -1, -1}, {CellDataType::BIG_TR, 0, -1}, {CellDataType::BIG_BL, -1, 0}};
    for (int y = 0; y < data.AmountRow(); ++y) {
        for (int x = 0; x < data.AmountCol(); ++x) {
            const CellDataType type = TypeAt(data, x, y);
            if (type == CellDataType::BIG_BR) {
                for (const auto& q : kQuarters) {
                    if (TypeAt(data, x + q.dx, y + q.dy) != q.type) {
                        issues.Add(level.name,
                                   fmt::format("{}: the two-by-two room is incomplete: {} should be {}",
                                               Cell(x, y), Cell(x + q.dx, y + q.dy), ToString(q.type)));
                    }
                }
                continue;
            }
            // The same offsets are subtracted to get back to the bottom-right cell: a BIG_TL at
            // (2, 3) expects BIG_BR at (3, 4).
            for (const auto& q : kQuarters) {
                if (type == q.type && TypeAt(data, x - q.dx, y - q.dy) != CellDataType::BIG_BR) {
                    issues.Add(level.name,
                               fmt::format("{}: {} belongs to no two-by-two room ({} is not BIG_BR)",
                                           Cell(x, y), ToString(type), Cell(x - q.dx, y - q.dy)));
                }
            }
        }
    }
}

// Works in two passes: first from each room to its cell, then from each room cell back to the
// rooms bound to it, which finds cells with no room or with several.
void CheckRooms(const LevelGameTemplate& level, AssetIssues& issues) {
    const auto& data = level.levelData;
    // At least 1, so that the row still counts in the order comparison below when the grid has no
    // columns.
    const int cols = std::max(data.AmountCol(), 1);
    // Stops before the per-room work, so an oversized list yields one line rather than thousands.
    // The limit is 64 * 64 = 4096.
    if (level.lstRoom.size() > static_cast<size_t>(LevelCaps::MAX_ROOMS)) {
        issues.Add(level.name, fmt::format("{} rooms; a level holds at most {}", level.lstRoom.size(),
                                           LevelCaps::MAX_ROOMS));
        return;
    }
    std::map<std::pair<int, int>, std::vector<size_t>> roomsAt;  // (y, x) -> rooms bound there
    for (size_t i = 0; i < level.lstRoom.size(); ++i) {
        const RoomTemplate& room = level.lstRoom[i];
        const CellIndex at = room.indexRoom;
        roomsAt[{at.y, at.x}].push_back(i);
        const CellData* cell = data.GetCellDataByXY(at.x, at.y);
        // The tests that follow need the type of a room cell, so a room bound elsewhere gets this
        // line and the loop moves on to the next room.
        if (!cell || !IsRoomCell(cell->type)) {
            issues.Add(level.name, fmt::format("room {}: bound to {}, which is {}", i, Cell(at),
                                               cell ? "a " + ToString(cell->type) + " cell, not a room cell"
                                                    : "outside the grid"));
            continue;
        }
        // The cell, not the room's own type, decides which size the points are measured against; a
        // mismatch between the two is reported separately below.
        if (auto point = PointOutsideRoom(room, cell->type == CellDataType::BIG_BR)) {
            issues.Add(level.name, fmt::format("room {}: {} lies outside the room", i, *point));
        }
        // The comparison below works both ways: a big room in a NORMAL cell and a small room in a
        // BIG_BR cell are both reported.
        const bool bigRoom = room.type == RoomType::BIG || room.type == RoomType::BIG_NOBORDER;
        if (!IsDefined(room.type)) {
            issues.Add(level.name,
                       fmt::format("room {}: type {} names no room type", i, static_cast<int>(room.type)));
        } else if (bigRoom != (cell->type == CellDataType::BIG_BR)) {
            issues.Add(level.name, fmt::format("room {} at {}: a {} room does not fit a {} cell", i, Cell(at),
                                               ToString(room.type), ToString(cell->type)));
        }
        // Compares row * cols + column of neighbours in the list. With 5 columns, (4, 0) gives 4
        // and (0, 1) gives 5, which is in order; (2, 1) followed by (1, 1) gives 7 and 6 and is
        // reported. Equal values are reported too. The next room's index has not been checked yet
        // and may be huge, hence the long long arithmetic.
        if (i + 1 < level.lstRoom.size()) {
            const CellIndex next = level.lstRoom[i + 1].indexRoom;
            if (static_cast<long long>(next.y) * cols + next.x <=
                static_cast<long long>(at.y) * cols + at.x) {
                issues.Add(level.name,
                           fmt::format("room {} at {} comes after room {} at {}: rooms must be listed in "
                                       "row order of their cells",
                                       i + 1, Cell(next), i, Cell(at)));
            }
        }
    }
    for (int y = 0; y < data.AmountRow(); ++y) {
        for (int x = 0; x < data.AmountCol(); ++x) {
            if (!IsRoomCell(TypeAt(data, x, y))) continue;
            auto it = roomsAt.find({y, x});
            if (it == roomsAt.end()) {
                issues.Add(level.name, fmt::format("{}: no room is bound to this {} cell", Cell(x, y),
                                                   ToString(TypeAt(data, x, y))));
            } else if (it->second.size() > 1) {
                // Names only the first two rooms in list order, even when more are bound to the
                // cell.
                issues.Add(level.name, fmt::format("{}: rooms {} and {} are both bound to it", Cell(x, y),
                                                   it->second[0], it->second[1]));
            }
        }
    }
}

void CheckLayoutNeeds(const LevelGameTemplate& level, const std::vector<CellIndex>& heroCells,
                      AssetIssues& issues) {
    for (const auto& need : LayoutNeeds()) {
        if (need.level != level.level) continue;
        for (const auto& at : need.rooms) {
            if (!level.GetRoomByIndex(at)) {
                issues.Add(level.name, fmt::format("{} needs a room at {}", need.what, Cell(at)));
            }
        }
        // Judged only with exactly one hero; for none or several, CheckHero has already added a
        // line and there is no single cell to compare.
        if (heroCells.size() == 1 && !(heroCells.front() == need.heroCell)) {
            issues.Add(level.name, fmt::format("{} needs the hero in {}, not in {}", need.what,
                                               Cell(need.heroCell), Cell(heroCells.front())));
        }
    }
}

// Files of `folder` that the resources could not parse: the game skips them, the checker names them.
void CheckParsable(const fs::path& root, std::string_view folder, engine::Resources& resources,
                   AssetIssues& issues) {
    // The filesystem calls that take this code report failure through it instead of throwing.
    std::error_code ec;
    const fs::path dir = root / folder;
    if (!fs::is_directory(dir, ec)) {
        // The empty name marks an issue that belongs to no single asset.
        issues.Add({}, fmt::format("{}: the folder is missing", folder));
        return;
    }
    std::vector<fs::path> files;
    // Includes subfolders. An error while stepping ends the walk, and the files found so far are
    // still checked.
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    }
    // Directory iteration has no specified order; sorting keeps the report the same from run to
    // run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        // Resources are loaded by path from the root, with forward slashes and no extension:
        // "LevelGames/X.json" becomes "LevelGames/X".
        fs::path rel = fs::relative(file, root, ec);
        rel.replace_extension();
        if (resources.Load(rel.generic_string())) continue;
        // Size is tested before the content, because a file that is too large may well hold valid
        // JSON and would otherwise get a misleading message.
        const auto bytes = fs::file_size(file, ec);
        if (!ec && bytes > engine::Resources::MAX_ASSET_BYTES) {
            issues.Add(rel.generic_string(), fmt::format("{} bytes; an asset file holds at most {}", bytes,
                                                         engine::Resources::MAX_ASSET_BYTES));
            continue;
        }
        // The load has already failed here, so the file is read again only to obtain the parser's
        // error text. Binary mode hands over the bytes without newline translation.
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // Stays as the message when the file cannot be opened; otherwise Parse is given the string
        // to describe the error in.
        std::string error = "cannot be read";
        if (in) engine::AuthoredValues::Parse(text.str(), &error);
        issues.Add(rel.generic_string(), "not valid JSON: " + error);
    }
}

}  // namespace

// The wording does not depend on problems, so call it only once Ok() has returned true.
std::string AssetCheck::Summary() const {
    return fmt::format("{} levels, {} items, {} characters, {} quests: all fine", levels, items, chars,
                       quests);
}

void ValidateLevel(const LevelGameTemplate& level, const Catalogue& catalogue, AssetIssues& issues) {
    CheckGrid(level, issues);
    // Starts empty for each level, so heroes of one level are not counted in the next.
    std::vector<CellIndex> heroCells;
    CheckCharacters(level, catalogue, issues, heroCells);
    CheckHero(level, heroCells, issues);
    CheckBigRooms(level, issues);
    CheckRooms(level, issues);
    CheckLayoutNeeds(level, heroCells, issues);
}

// Five templates numbered 0, 1, 2, 2 and 5 give four lines: the second 2 is a repeat, 5 is outside
// 0 to 4, and 3 and 4 are missing.
void ValidateLevelList(const Catalogue& catalogue, AssetIssues& issues) {
    const auto& levels = catalogue.LstLevelGame();
    const int count = static_cast<int>(levels.size());
    if (count < 5) {
        issues.Add({}, fmt::format("LevelGames: {} level templates, at least 5 are needed", count));
    }
    std::map<int, const LevelGameTemplate*> byNumber;
    for (const auto& tpl : levels) {
        // emplace keeps the first template with a number, so a repeat is reported against that
        // earlier one. The raw pointers are only borrowed from the catalogue for the length of
        // this call.
        auto [it, fresh] = byNumber.emplace(tpl->level, tpl.get());
        if (!fresh) {
            issues.Add(tpl->name,
                       fmt::format("level {} is also the number of {}.json", tpl->level, it->second->name));
        } else if (tpl->level < 0 || tpl->level >= count) {
            issues.Add(tpl->name, fmt::format("level {} is outside 0 to {}: levels are numbered without gaps",
                                              tpl->level, count - 1));
        }
    }
    for (int n = 0; n < count; ++n) {
        if (!byNumber.count(n)) {
            issues.Add({}, fmt::format("LevelGames: no template is numbered {} (levels are numbered 0 to {})",
                                       n, count - 1));
        }
    }
}

AssetCheck ValidateAssets(const fs::path& assetsDir) {
    AssetCheck result;
    std::error_code ec;
    // Returns with all counts at 0 and one problem, so Ok() is false.
    if (!fs::is_directory(assetsDir, ec)) {
        result.problems.push_back(assetsDir.string() + ": no assets folder here");
        return result;
    }
    engine::Resources resources;
    resources.SetRoot(assetsDir);
    AssetIssues issues;
    // Runs apart from the loading because the game skips files it cannot parse; without this pass
    // they would be absent from the catalogue with no line naming them.
    for (std::string_view folder : {Catalogue::ITEMS_PATH, Catalogue::CHARBASE_PATH, Catalogue::QUEST_PATH,
                                    Catalogue::LEVELGAMES_PATH}) {
        CheckParsable(assetsDir, folder, resources, issues);
    }
    // All four catalogues are loaded before any rule runs, since rules reach across them:
    // ValidateLevel looks up the character templates here.
    Catalogue catalogue;
    catalogue.LoadItemData(resources, &issues);
    catalogue.LoadLevelGame(resources, &issues);
    catalogue.LoadChars(resources, &issues);
    catalogue.LoadQuestData(resources, &issues);

    ValidateItems(catalogue, issues);
    ValidateChars(catalogue, issues);
    ValidateQuests(catalogue, issues);
    ValidateLevelList(catalogue, issues);
    for (const auto& level : catalogue.LstLevelGame()) ValidateLevel(*level, catalogue, issues);

    // Counts what was loaded into the catalogue, not the files in the folders.
    result.levels = static_cast<int>(catalogue.LstLevelGame().size());
    result.items = static_cast<int>(catalogue.LstItem().size());
    result.chars = static_cast<int>(catalogue.LstCharbase().size());
    result.quests = static_cast<int>(catalogue.LstQuestData().size());
    // Lines begin with the asset's path below the root, so joining the folder in front yields a
    // full path followed by the message.
    for (const auto& line : issues.Lines()) result.problems.push_back((assetsDir / line).string());
    return result;
}

}  // namespace game
