#pragma once
// RegisterWidgetReaders: the shared widgets as template component types.

namespace engine {
class Resources;
}

namespace game {

/// Makes the widgets template types, read leniently (a missing or mistyped field keeps its default). Objects
/// a widget refers to are the objects named after its fields below it ("icon", "txt_Amount", "btnSelect"):
///   {"type": "ItemStackView", "format": "#,##0", "itemStack": {"itemID": "COIN", "amount": 100}}
///   {"type": "ItemListener", "itemID": "GEM", "format": "#,##0"}
///   {"type": "CheckBox", "id": 3}
///   {"type": "CountDown"}, {"type": "ItemIcon", "icon": "icon/power"} (beside an Image)
///   {"type": "DisplayObjects", "lstObj": ["TabCoin", "TabGem"]}
///   {"type": "ButtonClose"}, {"type": "SoundButton"}
///   {"type": "ImageScroller", "scrollSpeed": [0.05, 0]}
///   {"type": "SkeletonGraphic", "skeleton": "Skeletons/hero", "skin": "skin/skin_00", "animation": "idle",
///    "loop": true, "unscaledTime": true, "skeletonScale": 100, "origin": [0.5, 0], "color": "#FFFFFF"}
///   {"type": "PuppetUIBase", "animIdle": "idle", "ignoreSlots": [...], "lstSlotWeapon": [...]}
void RegisterWidgetReaders(engine::Resources& resources);

}  // namespace game
