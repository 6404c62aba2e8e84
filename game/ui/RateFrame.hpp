#pragma once
// RateFrame: the rating request, pushed after some victories while the player has not rated: a row of
// stars, and for a good rating the game's page in the store.

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Ref.hpp"
#include "game/ui/FrameBase.hpp"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

/// One star of the row: its lit picture.
struct RateStar {
    engine::Ref<engine::GameObject> imgOn;
    void Show(bool on) const;
};

/// The star chosen last stays while the frame lives (and shows again on the next push). Confirming with the
/// fourth star or a later one opens the store's page of the game in the system's browser and sets
/// PlayerData.RateApp, so the play flow asks no more; with the first three stars, or none, nothing opens.
/// Either way the frame hides. A page that cannot be opened (no store address in the deployment's
/// configuration, no browser) leaves RateApp unset: the player was not sent to the store and will be asked
/// again.
class RateFrame : public FrameBase {
public:
    /// The path and query of the store's details page, before the package id.
    static constexpr std::string_view STORE_PAGE_PATH = "/store/apps/details?id=";
    /// starNumber above this (the fourth star or a later one) sends the player to the store.
    static constexpr int GOOD_RATING_ABOVE = 2;

    // Authored (the objects of those names below the frame).
    /// One button per star, in the order of lstStar.
    std::vector<engine::Ref<engine::Button>> btnStar;
    engine::Ref<engine::Button> btnRate;
    std::vector<RateStar> lstStar;
    /// The game's package id in the store; empty: the deployment's (store.packageId in config/).
    std::string googlePlayBundleID;

    /// The chosen star, from 0; -1 for none.
    int starNumber = -1;

    void OnShow(std::function<void()> onCompleted, bool instant) override;
    /// Star i is lit exactly when starNumber >= i.
    void ShowStar();
    /// The click of star `index`.
    void ChooseStar(int index);
    /// The confirm button: the store's page for a good rating, then hide.
    void Rate();

protected:
    void Awake() override;
    void ReadFields(const engine::AuthoredValues& values) override;

private:
    /// Opens the page and answers whether it was handed to the browser.
    bool OpenStorePage() const;

    std::vector<std::string> btnStarNames;
    std::string btnRateName = "btnRate";
};

/// The store's web page of a package: `storeUrl` (scheme and host; a trailing slash is dropped) followed by
/// STORE_PAGE_PATH and the id, percent-encoded so that it stays one query value. Empty when either is empty.
std::string StorePageUrl(std::string_view storeUrl, std::string_view packageId);

}  // namespace game
