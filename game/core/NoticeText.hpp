#pragma once
// NoticeText: the ids of the one-line notices the game shows through TextNotify, in one place for every
// folder. Their texts are in the text table (assets/Texts), trailing spaces included.

#include <string_view>

namespace game {

struct NoticeText {
    /// The hero is sent to a locked room.
    static constexpr std::string_view ROOM_LOCKED = "notice.room_locked";
    /// Zoom pressed while the hero is not idle.
    static constexpr std::string_view ZOOM_HERO_NOT_READY = "notice.zoom_hero_not_ready";
    /// Power pressed while the hero is not idle.
    static constexpr std::string_view POWER_HERO_NOT_READY = "notice.power_hero_not_ready";
    /// A rewarded ad was not available or not watched to the end (six trailing spaces).
    static constexpr std::string_view AD_NOT_LOADED = "notice.ad_not_loaded";
    /// A bag item is used while the hero is busy.
    static constexpr std::string_view HERO_BUSY = "notice.hero_busy";
    /// Not enough currency to buy (three trailing spaces).
    static constexpr std::string_view NOT_ENOUGH = "notice.not_enough";
    /// A spin is asked for while the wheel turns.
    static constexpr std::string_view WHEEL_SPINNING = "notice.wheel_spinning";
    /// A save file exists but could not be read: it is left as it is and nothing is saved over it until the
    /// game starts again.
    static constexpr std::string_view SAVE_UNREADABLE = "notice.save_unreadable";
    /// A save did not reach the disk (a full disk, a read-only data folder).
    static constexpr std::string_view SAVE_FAILED = "notice.save_failed";
    /// What `TextNotify.ShowDemo` shows, to try the notice out.
    static constexpr std::string_view DEMO = "notice.demo";
};

}  // namespace game
