#pragma once
// NoticeText: the one-line notices the game shows through TextNotify, in one place for every folder. The
// texts are the game's own, trailing spaces included.

#include <string_view>

namespace game {

struct NoticeText {
    /// The hero is sent to a locked room.
    static constexpr std::string_view ROOM_LOCKED = "房间上锁了!! ";
    /// Zoom pressed while the hero is not idle.
    static constexpr std::string_view ZOOM_HERO_NOT_READY = "Hero is not ready !!!";
    /// Power pressed while the hero is not idle.
    static constexpr std::string_view POWER_HERO_NOT_READY = "Hero isn't ready!!!";
    /// A rewarded ad was not available or not watched to the end (six trailing spaces).
    static constexpr std::string_view AD_NOT_LOADED = "未加载！      ";
    /// A bag item is used while the hero is busy.
    static constexpr std::string_view HERO_BUSY = "Wait for the hero to finish the action!!";
    /// Not enough currency to buy (three trailing spaces).
    static constexpr std::string_view NOT_ENOUGH = "不足！   ";
    /// A spin is asked for while the wheel turns.
    static constexpr std::string_view WHEEL_SPINNING = "The wheel is spinning !";
    /// A save file exists but could not be read: it is left as it is and nothing is saved over it until the
    /// game starts again.
    static constexpr std::string_view SAVE_UNREADABLE = "Can't read the save! Progress won't be kept!!";
    /// A save did not reach the disk (a full disk, a read-only data folder).
    static constexpr std::string_view SAVE_FAILED = "Saving failed! Progress may be lost!!";
    /// What `TextNotify.ShowDemo` shows, to try the notice out.
    static constexpr std::string_view DEMO = "Show Demo";
};

}  // namespace game
