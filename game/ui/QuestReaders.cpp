/*
 * Ties two component names to functions that add the matching component to an object. Both ignore
 * the authored values, because a QuestView looks up its parts by object name when it wakes.
 */
#include "game/ui/QuestReaders.hpp"

#include "engine/object/AuthoredValues.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "game/ui/QuestNotify.hpp"
#include "game/ui/QuestView.hpp"

namespace game {

void RegisterQuestReaders(engine::Resources& resources) {
    using engine::AuthoredValues;
    using engine::GameObject;
    resources.RegisterComponent("QuestView",
                                [](GameObject& go, const AuthoredValues&) { go.AddComponent<QuestView>(); });
    resources.RegisterComponent(
        "QuestNotify", [](GameObject& go, const AuthoredValues&) { go.AddComponent<QuestNotify>(); });
}

}  // namespace game
