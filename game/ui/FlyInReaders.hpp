#pragma once
// RegisterFlyInReaders: the reward fly-in's component types for templates.

namespace engine {
class Resources;
}

namespace game {

/// Read leniently (a missing or mistyped field keeps its default):
///   {"type": "CollectionController", "collecItemPref": "Frames/CollectionItem", "fRandom": 60,
///    "posHome": [x, y], "posHomeKey": [...], "posGame": [...], "posGameKey": [...], "holdTime": 0.7,
///    "packItem": "packItem", "packItemGem": "packItemGem", "backGround": "backGround",
///    "coinAmount": "packItem", "keyAmount": "packItemGem"}   (object names below the controller)
///   {"type": "CollectionItem", "timeTarget": 0.6, "audioClip": "Sounds/coin"}
void RegisterFlyInReaders(engine::Resources& resources);

}  // namespace game
