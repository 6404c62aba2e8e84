#pragma once
// Template readers of the guide: the tutorial manager, the tutorials, the pointing hand and the intro.

namespace engine {
class Resources;
}

namespace game {

/// "TutorialManager", "TutorialLevel0", "TutorialLevel1", "PointHand" and "CreativeManager".
void RegisterGuideReaders(engine::Resources& resources);

}  // namespace game
