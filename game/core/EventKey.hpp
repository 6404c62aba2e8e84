#pragma once
// The payloads of the event hub's typed channel, grouped in EventKey. Payloads are small value records,
// copied when published; those about a room or a level hold a handle, never the object itself.

#include <string>
#include <string_view>
#include <utility>

#include "engine/object/Ref.hpp"
#include "game/core/CharID.hpp"
#include "game/core/ItemID.hpp"
#include "game/core/QuestID.hpp"

namespace game {

class Room;
class LevelGame;

/// Marker of every payload type.
struct IEventArgs {};

/// Where a level's set-up stands, as `LoadLevel` reports it.
enum class StatusLoadLevel : int {
    NONE = 0,
    START = 1,
    END = 2,
};

/// Groups the payload types; it has no members of its own.
struct EventKey {
    /// The boot has created all managers.
    struct LoadFinal : IEventArgs {};

    /// A scene change by scene name; declared for completeness, nobody publishes it.
    struct SceneChange : IEventArgs {
        explicit SceneChange(std::string scene) : nameScene(std::move(scene)) {}
        std::string nameScene;
    };

    /// The quest lists or a quest's claim state changed.
    struct QuestUpdate : IEventArgs {};

    /// Progress of `Amount` towards quests of one kind, for a character where that matters.
    struct QuestEvent : IEventArgs {
        QuestEvent(game::QuestID questID, int amount, CharID id)
            : QuestID(questID), Amount(amount), charID(id) {}
        game::QuestID QuestID;
        int Amount;
        CharID charID;
    };

    /// The selected hero skin changed.
    struct EventSkinChange : IEventArgs {
        EventSkinChange(ItemID idBefor, ItemID idAfter) : IDBefor(idBefor), IDAfter(idAfter) {}
        ItemID IDBefor;
        ItemID IDAfter;
    };

    /// The hero has cleared the room it stands in.
    struct EventClearFloor : IEventArgs {};

    /// The hero has entered this room.
    struct EventHeroChangeRoom : IEventArgs {
        explicit EventHeroChangeRoom(engine::Ref<Room> target) : room(std::move(target)) {}
        engine::Ref<Room> room;
    };

    /// The free lucky spin came back (true) or was used (false).
    struct SpinChange : IEventArgs {
        explicit SpinChange(bool getNew) : GetNew(getNew) {}
        bool GetNew;
    };

    /// The player's stock of an item changed: `curAmount` is the new stock, `changeAmount` what was passed.
    struct IteamChange : IEventArgs {
        IteamChange(ItemID id, int cur, int change) : itemID(id), curAmount(cur), changeAmount(change) {}
        ItemID itemID;
        int curAmount;
        int changeAmount;
    };

    /// A level is being set up (`START`) or is ready to play (`END`).
    struct LoadLevel : IEventArgs {
        LoadLevel(engine::Ref<game::LevelGame> levelGame, StatusLoadLevel status)
            : LevelGame(std::move(levelGame)), StatusLevel(status) {}
        engine::Ref<game::LevelGame> LevelGame;
        StatusLoadLevel StatusLevel;
    };

    /// A one-line notice for the player: `id` names its text in the text table (`NoticeText` lists them); the
    /// scene's `TextNotify` shows it in the language of the run. Every folder may publish it, so none needs
    /// the notice line itself.
    struct Notice : IEventArgs {
        explicit Notice(std::string_view textId) : id(textId) {}
        std::string id;
    };

    /// The language of the texts changed (`TextTable::SetLanguage`); labels showing table texts refresh.
    struct LanguageChange : IEventArgs {};

    /// The overview zoom mode was entered (true) or left (false).
    struct EventZoom : IEventArgs {
        explicit EventZoom(bool zoom) : Zoom(zoom) {}
        bool Zoom;
    };
};

}  // namespace game
