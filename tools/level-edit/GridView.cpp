/*
 * Turns a level's grid into screen rectangles and paints it. The constructor fixes the origin and
 * cell size once; room and chip rectangles are derived from them, and painting and hit testing
 * share those, so a press finds a chip where it was drawn. The view holds a reference to its level
 * and does not notice a changed row or column count: the level must outlive it, and a resized grid
 * needs a new view. Draw takes the pick and the rules from the Document but the cells from that
 * level, so the two have to agree.
 */
#include "tools/level-edit/GridView.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/render/RenderDevice.hpp"
#include "game/rules/Grid.hpp"

namespace leveledit {
namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;
using game::CellDataType;

constexpr float ASPECT = 1.3f;  // cell width over height: a room is wider than high, as in the game
constexpr int CHIP_COLUMNS = 2;

constexpr Color BACKGROUND{0.10f, 0.10f, 0.13f, 1};
constexpr Color HOLE{0.14f, 0.14f, 0.18f, 1};
constexpr Color INACTIVE{0.25f, 0.25f, 0.28f, 1};
constexpr Color ROOM{0.36f, 0.31f, 0.26f, 1};
constexpr Color ROOM_EDGE{0.20f, 0.17f, 0.14f, 1};
constexpr Color OPEN{0.35f, 0.85f, 0.40f, 1};
constexpr Color PICK{1.0f, 0.85f, 0.2f, 1};
constexpr Color WAY{0.3f, 0.75f, 1.0f, 0.9f};

Rect Inset(Rect r, float d) {
    // Sizes stop at zero, so an inset wider than a tiny rectangle gives an empty one and not a
    // negative width or height.
    return {r.x + d, r.y + d, std::max(0.0f, r.w - 2 * d), std::max(0.0f, r.h - 2 * d)};
}

}  // namespace

std::string ChipText(const game::CharData& ch, const RuleOf& rules) {
    // A character that PaletteOf cannot place is lettered as an enemy; its grey from ChipColour
    // tells it apart.
    switch (PaletteOf(ch.charID, ch.power, rules).value_or(Palette::ENEMY)) {
        case Palette::HERO:
            return fmt::format("H {}", ch.power);
        case Palette::ENEMY:
            return fmt::format("E {}", ch.power);
        case Palette::BOSS:
            return fmt::format("B {}", ch.power);
        case Palette::WEAPON:
            return fmt::format("W+{}", ch.power);
        case Palette::AD_WEAPON:
            return fmt::format("W*{}", ch.power);
        case Palette::ADD:
        case Palette::TRAP:
            // The + flag prints the sign either way: 5 gives "+5", -6 gives "-6".
            return fmt::format("{:+}", ch.power);
        case Palette::MULTIPLY:
            return fmt::format("x{}", ch.power);
        case Palette::DIVIDE:
            // A divider's power is stored negative, so -2 shows as ":2". It is widened before the
            // minus because the lowest int has no positive counterpart.
            return fmt::format(":{}", -static_cast<long long>(ch.power));
    }
    return "?";
}

Color ChipColour(const game::CharData& ch, const RuleOf& rules) {
    const std::optional<Palette> what = PaletteOf(ch.charID, ch.power, rules);
    // Has to come before the switch, which dereferences the optional.
    if (!what) return {0.5f, 0.5f, 0.5f, 1};
    switch (*what) {
        case Palette::HERO:
            return {0.20f, 0.55f, 0.95f, 1};
        case Palette::ENEMY:
            return {0.80f, 0.22f, 0.20f, 1};
        case Palette::BOSS:
            return {0.55f, 0.15f, 0.65f, 1};
        case Palette::WEAPON:
            return {0.55f, 0.58f, 0.62f, 1};
        case Palette::AD_WEAPON:
            return {0.85f, 0.65f, 0.10f, 1};
        case Palette::ADD:
            return {0.20f, 0.65f, 0.30f, 1};
        case Palette::TRAP:
            return {0.90f, 0.45f, 0.10f, 1};
        case Palette::MULTIPLY:
            return {0.15f, 0.50f, 0.75f, 1};
        case Palette::DIVIDE:
            return {0.40f, 0.30f, 0.60f, 1};
    }
    return {0.5f, 0.5f, 0.5f, 1};
}

GridView::GridView(const game::LevelGameTemplate& level, Rect area) : level_(level) {
    // At least one column and row, so that an empty grid does not divide by zero below.
    const int cols = std::max(level.levelData.AmountCol(), 1);
    const int rows = std::max(level.levelData.AmountRow(), 1);
    // The tighter direction decides. For 5 columns and 4 rows in 650 by 600, the width allows 130
    // and the height 150 * 1.3 = 195, so cells are 130 by 100. The grid is then 400 high, and the
    // centring below leaves 100 above and under it.
    cellW_ = std::min(area.w / static_cast<float>(cols), area.h / static_cast<float>(rows) * ASPECT);
    cellH_ = cellW_ / ASPECT;
    origin_ = {area.x + (area.w - cellW_ * static_cast<float>(cols)) / 2,
               area.y + (area.h - cellH_ * static_cast<float>(rows)) / 2};
}

Rect GridView::CellRect(game::CellIndex c) const {
    return {origin_.x + static_cast<float>(c.x) * cellW_, origin_.y + static_cast<float>(c.y) * cellH_,
            cellW_, cellH_};
}

Rect GridView::RoomRect(game::CellIndex c) const {
    const game::CellData* cell = level_.levelData.GetCellDataByXY(c.x, c.y);
    Rect r = CellRect(c);
    // A two-by-two room is held by its bottom-right cell, so its rectangle starts one cell further
    // left and up. For its other three cells the result is just the cell; map them with RoomCellOf
    // first, as HitTest does.
    if (cell && cell->type == CellDataType::BIG_BR) r = {r.x - cellW_, r.y - cellH_, 2 * cellW_, 2 * cellH_};
    return r;
}

// Chips fill the room row by row, so i = 3 is the right one in the second row. With 130 by 100
// cells a one-cell room is 117 wide inside its margin, which makes chips 58.5 wide and min(28,
// 26.3) high. In a big room the cell height is the limit, which keeps the chips at 28.
Rect GridView::ChipRect(game::CellIndex roomCell, int i) const {
    const Rect room = Inset(RoomRect(roomCell), cellW_ * 0.05f);
    const float w = room.w / CHIP_COLUMNS;
    const float h = std::min(cellH_ * 0.28f, w * 0.45f);
    return {room.x + static_cast<float>(i % CHIP_COLUMNS) * w,
            room.y + static_cast<float>(i / CHIP_COLUMNS) * h, w, h};
}

std::optional<GridHit> GridView::HitTest(Vec2 p) const {
    // floor, not a plain cast: a cast rounds towards zero, so a press just left of or above the
    // grid would count as column or row 0 instead of -1.
    const int x = static_cast<int>(std::floor((p.x - origin_.x) / cellW_));
    const int y = static_cast<int>(std::floor((p.y - origin_.y) / cellH_));
    if (!level_.levelData.GetCellDataByXY(x, y)) return std::nullopt;
    GridHit hit{{x, y}, -1};
    // The characters of a big room are listed at its room cell, so a press on another quarter
    // looks there, while hit.cell stays the cell that was pressed. A cell without a room stands
    // for itself.
    const game::CellIndex room = game::rules::RoomCellOf(level_.levelData, {x, y}).value_or(hit.cell);
    const game::CellData* carrier = level_.levelData.GetCellDataByXY(room.x, room.y);
    for (int i = 0; carrier && i < static_cast<int>(carrier->lstCharData.size()); ++i) {
        const Rect r = ChipRect(room, i);
        // The right and bottom edges are excluded, so a point on the border of two chips belongs
        // to one of them.
        if (p.x >= r.x && p.x < r.x + r.w && p.y >= r.y && p.y < r.y + r.h) hit.character = i;
    }
    return hit;
}

// Paints back to front, so the order of the passes matters: cells and rooms, the way, the chips,
// the pick, and last the move numbers.
void GridView::Draw(engine::RenderDevice& device, const Document& doc,
                    const std::vector<game::CellIndex>& steps) const {
    const auto& data = level_.levelData;
    const RuleOf& rules = doc.Rules();
    const float pad = std::max(1.0f, cellW_ * 0.03f);
    const float text = std::clamp(cellH_ * 0.17f, 9.0f, 22.0f);
    device.FillRect({origin_.x, origin_.y, cellW_ * static_cast<float>(data.AmountCol()),
                     cellH_ * static_cast<float>(data.AmountRow())},
                    BACKGROUND);
    for (int y = 0; y < data.AmountRow(); ++y) {
        for (int x = 0; x < data.AmountCol(); ++x) {
            const game::CellData* cell = data.GetCellDataByXY(x, y);
            const Rect r = Inset(CellRect({x, y}), pad);
            if (cell->type == CellDataType::NONE) device.FillRect(r, HOLE);
            if (cell->type == CellDataType::INACTIVE) device.FillRect(r, INACTIVE);
            if (!game::IsRoomCell(cell->type)) continue;
            // The scan reaches a big room's bottom-right cell after its other three, so this
            // rectangle covers whatever was painted for them.
            const Rect room = Inset(RoomRect({x, y}), pad);
            device.FillRoundedRect(room, pad * 2, ROOM);
            const game::RoomTemplate* tpl = level_.GetRoomByIndex({x, y});
            // A room cell without a template gets the plain edge, like a locked room.
            device.OutlineRoundedRect(room, pad * 2, pad * 1.5f, tpl && tpl->isUnLock ? OPEN : ROOM_EDGE);
        }
    }
    // A win's way from room to room goes under the characters, so that their powers stay readable.
    for (std::size_t i = 1; i < steps.size(); ++i)
        device.DrawLine(RoomRect(steps[i - 1]).Center(), RoomRect(steps[i]).Center(), pad * 1.2f, WAY);
    for (int y = 0; y < data.AmountRow(); ++y) {
        for (int x = 0; x < data.AmountCol(); ++x) {
            const game::CellData* cell = data.GetCellDataByXY(x, y);
            if (!game::IsRoomCell(cell->type)) continue;
            for (int i = 0; i < static_cast<int>(cell->lstCharData.size()); ++i) {
                const game::CharData& ch = cell->lstCharData[static_cast<std::size_t>(i)];
                const Rect chip = Inset(ChipRect({x, y}, i), pad * 0.6f);
                device.FillRoundedRect(chip, chip.h * 0.3f, ChipColour(ch, rules));
                engine::TextStyle style;
                style.size = text;
                style.align = engine::HAlign::Center;
                style.valign = engine::VAlign::Middle;
                device.DrawText(ChipText(ch, rules), chip.Center(), style);
            }
        }
    }
    // The pick: its room, and its character's chip.
    const Rect picked = Inset(RoomRect(doc.RoomCell()), pad * 0.5f);
    device.OutlineRect(picked, pad * 1.5f, PICK);
    if (doc.PickedChar() >= 0)
        device.OutlineRect(Inset(ChipRect(doc.RoomCell(), doc.PickedChar()), pad * 0.3f), pad, PICK);

    // At each room the numbers of the moves that go there (the first room is where the hero starts).
    std::vector<int> count(static_cast<std::size_t>(std::max(data.AmountCol() * data.AmountRow(), 0)), 0);
    const float badge = std::clamp(cellH_ * 0.16f, 8.0f, 18.0f);
    for (std::size_t i = 1; i < steps.size(); ++i) {
        const game::CellIndex c = steps[i];
        const std::size_t slot = static_cast<std::size_t>(c.y * data.AmountCol() + c.x);
        // A negative slot becomes huge in the unsigned cast, so this one test drops indices on
        // both sides of the range.
        if (slot >= count.size()) continue;
        const Rect room = RoomRect(c);
        const int k = count[slot]++;
        // Badges run four to a row from the bottom left upwards. The sixth (k = 5) is in column 1
        // of row 1, 3.3 radii from the left and from the bottom. Steps of 2.1 radii keep
        // neighbouring circles from touching.
        const Vec2 at{room.x + badge * (1.2f + 2.1f * static_cast<float>(k % 4)),
                      room.y + room.h - badge * (1.2f + 2.1f * static_cast<float>(k / 4))};
        device.FillCircle(at, badge, WAY);
        engine::TextStyle style;
        style.size = badge * 1.2f;
        style.color = Color::Black();
        style.align = engine::HAlign::Center;
        style.valign = engine::VAlign::Middle;
        device.DrawText(std::to_string(i), at, style);
    }
}

}  // namespace leveledit
