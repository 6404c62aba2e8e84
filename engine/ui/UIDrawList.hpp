#pragma once
// UIDrawList: every visible graphic of the loaded scenes' canvases in drawing order, laid out for this frame.

#include <optional>
#include <vector>

#include "engine/object/Math.hpp"
#include "engine/object/Transform.hpp"
#include "engine/render/RenderTypes.hpp"
#include "engine/ui/UIMatrix.hpp"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class SceneManager;

/// One graphic as the frame shows it.
struct UIDrawItem {
    Graphic* graphic = nullptr;
    UIMatrix world;  // own space to screen pixels, as laid out (hit tests)
    UIMatrix draw;   // the same with the pressed look's scale (drawing)
    UIRect rect;
    RectI clip;  // when `clipped`: the screen pixels it may cover
    bool clipped = false;
    int batchOrder = 0;  // the sorting order of the canvas it draws with
    int batch = 0;       // that canvas's place in hierarchy order
    int sequence = 0;    // the graphic's place in hierarchy order
};

/// The layout pass of the UI and its result. `Rebuild` walks the active scene and the persistent root: for
/// every enabled root canvas it applies the screen size, places every rect transform below it (transforms
/// follow their anchors), brings buttons' looks up to date and lists the enabled graphics, children after
/// parents, canvases by sorting order. The list keeps its capacity, so a steady frame does not allocate.
/// Pointers in the list are valid until objects are destroyed at the end of the frame.
class UIDrawList {
public:
    /// The screen the canvases are laid out for; none leaves each canvas with the size it has.
    void SetScreenSize(std::optional<Vec2> pixels) { screen_ = pixels; }
    std::optional<Vec2> ScreenSize() const { return screen_; }

    void Rebuild(SceneManager& scenes);
    const std::vector<UIDrawItem>& Items() const { return items_; }

    /// The topmost raycast target under a screen point, or null.
    const UIDrawItem* Raycast(Vec2 screen) const;
    /// Whether a screen point lands on the item (inside its rectangle and its clip).
    static bool Hits(const UIDrawItem& item, Vec2 screen);

private:
    struct Context {
        UIRect rect;
        Affine world;
        Affine draw;
        RectI clip;
        bool clipped = false;
        int batchOrder = 0;
        int batch = 0;
    };
    void VisitScene(GameObject& go);
    void VisitCanvas(GameObject& go, Canvas& canvas);
    void VisitNode(GameObject& go, const Context& parent);
    void AddGraphics(GameObject& go, const Context& context);

    std::optional<Vec2> screen_;
    std::vector<UIDrawItem> items_;
    int batches_ = 0;
};

}  // namespace engine
