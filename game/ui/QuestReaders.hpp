#pragma once
// QuestReaders: the template readers of the quest screen's rows and the home screen's quest badge.

namespace engine {
class Resources;
}

namespace game {

/// "QuestView" and "QuestNotify"; the objects they refer to are the objects named after their fields below
/// them.
void RegisterQuestReaders(engine::Resources& resources);

}  // namespace game
