#pragma once
// GridView: the castle as the editor draws it in the window: cells in their rows, two-by-two rooms across
// their four cells, rooms open from the start outlined, each character a chip with its kind and power, the
// pick highlighted, and a solved win as numbered steps with the way between them. Layout and hit tests are
// plain arithmetic on the area it is given, so tests need no window.

#include <optional>
#include <string>
#include <vector>

#include "engine/render/RenderTypes.hpp"
#include "game/rules/CellIndex.hpp"
#include "tools/level-edit/Document.hpp"

namespace engine {
class RenderDevice;
}

namespace leveledit {

/// What a press in the grid landed on: a cell, and a character chip of its room (-1: none).
struct GridHit {
    game::CellIndex cell;
    int character = -1;
};

class GridView {
public:
    /// Lays the grid of `level` out in `area` (screen pixels): cells as large as fit, a little wider than
    /// high, centred.
    GridView(const game::LevelGameTemplate& level, engine::Rect area);

    /// The screen rectangle of a cell (of its whole room for a two-by-two room's bottom-right cell).
    engine::Rect RoomRect(game::CellIndex cell) const;
    engine::Rect CellRect(game::CellIndex cell) const;
    /// Where the chip of the room's i-th character goes.
    engine::Rect ChipRect(game::CellIndex roomCell, int i) const;
    std::optional<GridHit> HitTest(engine::Vec2 screen) const;

    /// `steps`: the hero's start room, then the room of each move of a win (cells); empty for none.
    void Draw(engine::RenderDevice& device, const Document& doc,
              const std::vector<game::CellIndex>& steps) const;

    float CellWidth() const { return cellW_; }

private:
    const game::LevelGameTemplate& level_;
    engine::Vec2 origin_;  // the top-left corner of cell (0, 0)
    float cellW_ = 0;
    float cellH_ = 0;
};

/// A chip's text: "E 30", "W+5", "W* 40", "+5", "-6", "x2", ":2"; and its colour.
std::string ChipText(const game::CharData& ch, const RuleOf& rules);
engine::Color ChipColour(const game::CharData& ch, const RuleOf& rules);

}  // namespace leveledit
