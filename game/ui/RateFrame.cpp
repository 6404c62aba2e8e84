/*
 * Lets the player pick a star and, for a good rating, opens the store page. Awake collects the
 * buttons and lit pictures by name and wires the clicks; ChooseStar records the choice in
 * starNumber, ShowStar draws it, and Rate acts on it. OpenStorePage takes its configuration and
 * browser from the services behind the ad facade and reports whether the page opened, which
 * decides if the player record is marked.
 */
#include "game/ui/RateFrame.hpp"

#include <utility>

#include "engine/object/AuthoredValues.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/platform/Log.hpp"
#include "engine/ui/Button.hpp"
#include "game/data/DataManager.hpp"
#include "game/services/GameAds.hpp"
#include "game/services/Services.hpp"
#include "game/ui/NamedChild.hpp"
#include "sdk/browser/Browser.hpp"

namespace game {

namespace {

constexpr const char* STAR_LIT = "imgOn";

bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

void RateStar::Show(bool on) const {
    if (engine::GameObject* go = imgOn.Get()) go->SetActive(on);
}

std::string StorePageUrl(std::string_view storeUrl, std::string_view packageId) {
    if (storeUrl.empty() || packageId.empty()) return {};
    // STORE_PAGE_PATH begins with a slash, so one at the end of the address would double it.
    if (storeUrl.back() == '/') storeUrl.remove_suffix(1);
    std::string url(storeUrl);
    url += RateFrame::STORE_PAGE_PATH;
    constexpr const char* HEX = "0123456789ABCDEF";
    for (const char ch : packageId) {
        // Where char is signed, a byte above 0x7F would be negative and index HEX out of bounds.
        // As unsigned, 0xC3 gives the digits C and 3, and the id "a/b" becomes "a%2Fb".
        const auto c = static_cast<unsigned char>(ch);
        if (Unreserved(c)) {
            url += ch;
        } else {
            url += '%';
            url += HEX[c >> 4];
            url += HEX[c & 0xF];
        }
    }
    return url;
}

void RateFrame::ReadFields(const engine::AuthoredValues& values) {
    btnStarNames = values.StringList("btnStar");
    btnRateName = values.String("btnRate", btnRateName);
    googlePlayBundleID = values.String("googlePlayBundleID", googlePlayBundleID);
}

void RateFrame::Awake() {
    FrameBase::Awake();
    engine::GameObject& root = gameObject();
    if (btnStar.empty())
        for (const std::string& name : btnStarNames) btnStar.push_back(FindNamed<engine::Button>(root, name));
    if (lstStar.empty())
        for (const engine::Ref<engine::Button>& button : btnStar) {
            engine::GameObject* lit = button ? FindNamedChild(button->gameObject(), STAR_LIT) : nullptr;
            lstStar.push_back({engine::Ref<engine::GameObject>(lit)});
        }
    if (!btnRate) btnRate = FindNamed<engine::Button>(root, btnRateName);

    engine::Ref<RateFrame> self(this);
    for (std::size_t i = 0; i < btnStar.size(); ++i)
        if (engine::Button* star = btnStar[i].Get())
            star->onClick.AddListener([self, index = static_cast<int>(i)] {
                if (self) self->ChooseStar(index);
            });
    if (engine::Button* rate = btnRate.Get())
        rate->onClick.AddListener([self] {
            if (self) self->Rate();
        });
    // Waits hidden until pushed: the template is authored inactive, so nothing needs hiding here.
    starNumber = -1;
    ShowStar();
}

void RateFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    ShowStar();
}

void RateFrame::ShowStar() {
    // The cast keeps the comparison signed: as an unsigned number, -1 would exceed every index and
    // light the whole row. With starNumber 1, stars 0 and 1 are lit.
    for (std::size_t i = 0; i < lstStar.size(); ++i) lstStar[i].Show(starNumber >= static_cast<int>(i));
}

void RateFrame::ChooseStar(int index) {
    starNumber = index;
    ShowStar();
}

void RateFrame::Rate() {
    // The rating is tested first, so a low one does not try to open the page. Index 2, the third
    // star, is not enough; index 3 is. The record is marked only after the browser has accepted
    // the page.
    if (starNumber > GOOD_RATING_ABOVE && OpenStorePage()) {
        DataManager* data = DataManager::Instance();
        if (PlayerData* player = data ? data->PlayerData() : nullptr) {
            player->RateApp = true;
            data->MarkChanged();
        }
    }
    Hide();
}

bool RateFrame::OpenStorePage() const {
    // The run's outside services are reached through the ad facade, which every run of the game has.
    GameAds* ads = GameAds::Find();
    if (!ads) {
        engine::Log::Error("[RateFrame] no services in this run: the store page cannot be opened");
        return false;
    }
    Services& services = ads->GetServices();
    const sdk::ServiceConfig& config = services.Config();
    // An id authored on the frame wins over the one in the configuration.
    const std::string& packageId = googlePlayBundleID.empty() ? config.storePackageId : googlePlayBundleID;
    const std::string url = StorePageUrl(config.storeUrl, packageId);
    if (url.empty()) {
        engine::Log::Error(
            "[RateFrame] the store's address or the package id is not set (store.url, store.packageId in "
            "config/services.json): the store page cannot be opened");
        return false;
    }
    sdk::Browser* browser = services.Browser();
    if (!browser) {
        engine::Log::Error("[RateFrame] no browser in this run: the store page cannot be opened");
        return false;
    }
    return browser->OpenUrl(url);
}

}  // namespace game
