#pragma once
// ScrollListSource: what a scroll list asks of the code that owns its rows.

namespace engine {

class GameObject;

/// The rows of a scroll list. Usually the screen that shows the list implements it.
class ScrollListSource {
public:
    virtual ~ScrollListSource() = default;
    /// How many rows there are.
    virtual int Count() = 0;
    /// The height of row `index` in canvas units.
    virtual float RowHeight(int index) = 0;
    /// A new row object (with a RectTransform, or one is added); the list parents and places it and reuses
    /// it.
    virtual GameObject& CreateRow() = 0;
    /// Shows row `index` in `row`, a row object made by CreateRow, new or reused.
    virtual void BindRow(GameObject& row, int index) = 0;
};

}  // namespace engine
