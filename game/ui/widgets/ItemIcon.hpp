#pragma once
// ItemIcon: the picture an item, a quest or a skin names ("icon/item_coin") shown on a UI image.

#include <string>
#include <string_view>

#include "engine/object/Component.hpp"
#include "engine/object/Ref.hpp"

namespace engine {
class GameObject;
class UIImage;
}  // namespace engine

namespace game {

/// Kept on the image's object: which icon it shows and the vector art drawn for it. An icon name is an asset
/// name: a picture `assets/NAME.png` when there is one, else the vector art of the UI template `NAME`
/// (`assets/icon/*.json`: shapes in the game's style on a 100 x 100 design square, fitted into the image's
/// rectangle as it is when shown). The art is built once per name and kept while the name stays, so pooled
/// icons reuse it.
class ItemIcon : public engine::Component {
public:
    /// Shows `iconName` on `image`. With a picture the image draws it; with vector art the image itself draws
    /// nothing and its child "IconArt" draws the shapes (tinting the image does not tint them). False, with
    /// one warning, when the name has neither: the image then shows its own shape. Showing the name shown
    /// already changes nothing and gives the same answer.
    static bool Show(engine::UIImage& image, std::string_view iconName);

    /// Authored: an icon shown on the object's image when it wakes (a fixed picture of a screen).
    std::string icon;

    /// The icon shown, empty before the first.
    const std::string& IconName() const { return iconName; }
    /// The vector art shown, or none (a picture, or nothing).
    engine::GameObject* Art() const { return art.Get(); }

protected:
    void Awake() override;

private:
    std::string iconName;
    engine::Ref<engine::GameObject> art;
    bool shown = false;
};

}  // namespace game
