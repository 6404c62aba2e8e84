/*
 * Runs the heads-up display of the play scene, turning events and button presses into texts, zoom
 * mode and side icons. Waking fills the widget references first and connects the buttons after
 * that. The event listeners last only while the frame is enabled, so showing it reads the input's
 * mode again. The zoom buttons change the mode in the input, and the display answers the event
 * that announces it. Level state, zoom mode and a tutorial's hold are kept as flags that meet in
 * one place, which decides whether the side icons are in or out.
 */
#include "game/ui/GameFrame.hpp"

#include <limits>
#include <string>
#include <utility>

#include "engine/object/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/Extentions.hpp"
#include "game/core/NoticeText.hpp"
#include "game/core/SceneManagerLoad.hpp"
#include "game/core/TextTable.hpp"
#include "game/gameplay/GamePlayManager.hpp"
#include "game/gameplay/HeroMain.hpp"
#include "game/gameplay/HeroPuppet.hpp"
#include "game/gameplay/LevelGame.hpp"
#include "game/input/InputManager.hpp"
#include "game/services/GameAds.hpp"
#include "game/ui/AuthoredReads.hpp"
#include "game/ui/BagFrame.hpp"
#include "game/ui/FrameManager.hpp"
#include "game/ui/FrameMusic.hpp"
#include "game/ui/GameFrameCheat.hpp"
#include "game/ui/GameFrameIcon.hpp"
#include "game/ui/NamedChild.hpp"

namespace game {

namespace {

constexpr float GAME_MUSIC_VOLUME_SCALE = 0.25f;
constexpr std::string_view TITLE_ID = "hud.title";
constexpr std::string_view KILLBOSS_ID = "hud.codition.killboss";
constexpr std::string_view KILLALL_ID = "hud.codition.killall";

void GoHome() {
    if (SceneManagerLoad* loader = SceneManagerLoad::Instance())
        loader->LoadSceneAsyn(SceneManagerLoad::SCENE_HOME);
}

void Notice(std::string_view id) {
    EventDispatcher::Dispatch(EventKey::Notice(id));
}

/// The hero of the level in play, or none (no play flow, no level yet).
HeroMain* PlayingHero() {
    GamePlayManager* play = GamePlayManager::Find();
    return play ? play->Hero() : nullptr;
}

template <class T>
void Find(engine::GameObject& root, engine::Ref<T>& field, std::string_view name) {
    // A reference that is already set wins; the search by name only fills a gap.
    if (!field) field = FindNamed<T>(root, name);
}

void SetActive(const engine::Ref<engine::Button>& button, bool active) {
    if (engine::Button* b = button.Get()) b->gameObject().SetActive(active);
}

}  // namespace

// ---- Rules on plain values

std::string GameFrame::GetCoditionByTypeCodition(LevelWinCodition codition) {
    return TextTable::Get(codition == LevelWinCodition::KILLBOSS ? KILLBOSS_ID : KILLALL_ID);
}

int GameFrame::PowerGain(int power, std::mt19937& rng) {
    // The distribution includes both ends, hence power - 1 as the top: power 10 gives 1 to 9,
    // power 3 gives 1 or 2. At 1 or below the upper bound would fall under the lower one, which
    // the distribution does not permit, so small values leave early.
    if (power <= 2) return 1;
    std::uniform_int_distribution<int> gain(1, power - 1);
    return gain(rng);
}

// ---- Set-up

void GameFrame::ReadFields(const engine::AuthoredValues& values) {
    lstSound = ReadClips(values, "lstSound");
}

void GameFrame::Awake() {
    FrameBase::Awake();
    // Must come before ConnectButtons, which skips a button whose reference is still empty, and
    // before ShowZoomMode, which switches the widgets found here.
    FindFields();
    ConnectButtons();
    ShowZoomMode(false);
}

void GameFrame::FindFields() {
    engine::GameObject& root = gameObject();
    Find(root, txt_UI, "txt_UI");
    Find(root, txt_Codition, "txt_Codition");
    Find(root, btn_Home, "btn_Home");
    Find(root, btn_Bag, "btn_Bag");
    Find(root, btn_Zoom, "btn_Zoom");
    Find(root, btn_Power, "btn_Power");
    Find(root, btn_Replay, "btn_Replay");
    Find(root, btn_BackPlay, "btn_BackPlay");
    if (!iconZoomWaring) {
        if (engine::GameObject* marker = FindNamedChild(root, "iconZoomWaring"))
            iconZoomWaring = engine::Ref<engine::GameObject>(marker);
    }
    // The search runs only for an empty list; a list with even one icon is taken as complete.
    if (lstGFIcon.empty()) {
        std::vector<GameFrameIcon*> icons;
        root.GetComponentsInChildren(icons, true);
        for (GameFrameIcon* icon : icons) lstGFIcon.emplace_back(icon);
    }
    if (!cheat) cheat = engine::Ref<GameFrameCheat>(root.GetComponentInChildren<GameFrameCheat>(true));
}

void GameFrame::ConnectButtons() {
    // The listeners hold a reference and not `this`, so a press that comes after the frame is gone
    // finds null and does nothing.
    engine::Ref<GameFrame> self(this);
    auto on = [self](const engine::Ref<engine::Button>& button, void (GameFrame::*action)()) {
        if (engine::Button* b = button.Get())
            b->onClick.AddListener([self, action] {
                if (GameFrame* frame = self.Get()) (frame->*action)();
            });
    };
    if (engine::Button* home = btn_Home.Get()) home->onClick.AddListener(GoHome);
    if (engine::Button* bag = btn_Bag.Get())
        bag->onClick.AddListener([] {
            if (FrameManager* frames = FrameManager::Instance()) frames->Push<BagFrame>();
        });
    on(btn_Zoom, &GameFrame::ButtonZoom);
    on(btn_Power, &GameFrame::ButtonPower);
    on(btn_BackPlay, &GameFrame::ButtunBackPlay);
    if (engine::Button* replay = btn_Replay.Get())
        replay->onClick.AddListener([] {
            if (GamePlayManager* play = GamePlayManager::Instance()) play->Replay();
        });

    // The testers' panel connects nothing itself; this screen does, when the run allows it.
    GameFrameCheat* panel = cheat.Get();
    if (!panel) return;
    // Set both ways, so the panel's authored active state does not matter. When the run does not
    // allow it, its buttons also stay without listeners.
    panel->gameObject().SetActive(GameFrameCheat::Allowed());
    if (!GameFrameCheat::Allowed()) return;
    engine::Ref<GameFrameCheat> debug(panel);
    auto connect = [debug](const engine::Ref<engine::Button>& button, void (GameFrameCheat::*action)()) {
        if (engine::Button* b = button.Get())
            b->onClick.AddListener([debug, action] {
                if (GameFrameCheat* c = debug.Get()) (c->*action)();
            });
    };
    connect(panel->btn_Cheat, &GameFrameCheat::TurnOnOff);
    connect(panel->btn_Next, &GameFrameCheat::ButtonNext);
    connect(panel->btn_Back, &GameFrameCheat::ButtonBack);
}

void GameFrame::OnEnable() {
    // Keep this list in step with the one in OnDisable: a listener added here and not removed
    // there would still be called on a disabled frame.
    EventDispatcher::AddListener(this, &GameFrame::EventPlayGame);
    EventDispatcher::AddListener(this, &GameFrame::EventZoomHandler);
    EventDispatcher::AddListener(this, &GameFrame::OnLanguageChange);
}

void GameFrame::OnDisable() {
    EventDispatcher::RemoveListener(this, &GameFrame::EventPlayGame);
    EventDispatcher::RemoveListener(this, &GameFrame::EventZoomHandler);
    EventDispatcher::RemoveListener(this, &GameFrame::OnLanguageChange);
    // Hidden, the icons lost their slides: the next show decides afresh.
    iconsShown.reset();
}

void GameFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    PlayRandomMusic(lstSound, GAME_MUSIC_VOLUME_SCALE);
    // While hidden the frame heard no mode change: take the input's word for it.
    const InputManager* input = InputManager::Find();
    // Without an input manager the frame falls back to playing mode. The call also settles the
    // side icons, because OnDisable has cleared what was known of them.
    ShowZoomMode(input && input->Zoom);
    ShowTexts();
    if (GameAds* ads = GameAds::Find()) ads->ShowBanner(true);
}

// ---- Level start and end

void GameFrame::EventPlayGame(const EventKey::LoadLevel& e) {
    // Any status other than START counts as the level being ready; only START goes on to take the
    // level's data.
    if (e.StatusLevel != StatusLoadLevel::START) {
        levelReady = true;
        FollowIcons();
        return;
    }
    const GamePlayManager* play = GamePlayManager::Find();
    const LevelGame* level = e.LevelGame.Get();
    // The play flow's level index comes first, then the level's own, then 0. The index counts from
    // 0 and the title from 1, so index 4 shows as 5; the largest int is left as it is, since
    // adding 1 would overflow.
    const int index = play ? play->levelLoad : level ? level->Level() : 0;
    levelNumber = index < std::numeric_limits<int>::max() ? index + 1 : index;
    if (level) codition = level->LevelData().codition;
    ShowTexts();
    // Both flags change before ShowZoomMode, which ends in FollowIcons and reads them. With
    // levelReady still true, the icons would slide in just as the level starts.
    levelReady = false;
    iconsHeld = false;
    ShowZoomMode(false);
}

void GameFrame::ShowTexts() {
    // Until a first level has started there is no number or condition, and the texts stay as they
    // were. Both values are stored so that a language change can build the texts again without the
    // level.
    if (levelNumber)
        Extentions::CheckSetString(txt_UI.Get(), TextTable::Format(TITLE_ID, {std::to_string(*levelNumber)}));
    if (codition) Extentions::CheckSetString(txt_Codition.Get(), GetCoditionByTypeCodition(*codition));
}

void GameFrame::OnLanguageChange(const EventKey::LanguageChange&) {
    ShowTexts();
}

// ---- Modes and side icons

void GameFrame::OnOffGFIcon(bool show) {
    for (const auto& icon : lstGFIcon)
        if (GameFrameIcon* i = icon.Get()) i->Show(show);
    // Recorded here and not in FollowIcons, so that a direct call from outside is also taken into
    // account at the next decision.
    iconsShown = show;
}

void GameFrame::HoldGFIcon(bool hold) {
    iconsHeld = hold;
    FollowIcons();
}

void GameFrame::FollowIcons() {
    const bool show = levelReady && !zoomMode && !iconsHeld;
    // An empty iconsShown differs from both true and false, so the first decision after waking or
    // hiding is applied in full. Later ones act only on a change: with the icons in, a hold slides
    // them out once, and zooming in and out during the hold leaves them alone.
    if (iconsShown != show) OnOffGFIcon(show);
}

void GameFrame::EventZoomHandler(const EventKey::EventZoom& e) {
    ShowZoomMode(e.Zoom);
}

void GameFrame::ShowZoomMode(bool zoom) {
    // Changes only the display and never the input, so handling the zoom event here cannot set off
    // another one.
    zoomMode = zoom;
    SetActive(btn_BackPlay, zoom);
    if (engine::GameObject* marker = iconZoomWaring.Get()) marker->SetActive(zoom);
    FollowIcons();
}

void GameFrame::ButtonZoom() {
    HeroMain* hero = PlayingHero();
    if (!hero) return;
    if (hero->STTHero() != HeroMain::Status::IDLE) {
        Notice(NoticeText::ZOOM_HERO_NOT_READY);
        return;
    }
    // The mode change is announced; this frame shows it when it hears of it, like every other way in.
    if (InputManager* input = InputManager::Instance()) input->SetZoom(true);
}

void GameFrame::ButtunBackPlay() {
    if (InputManager* input = InputManager::Find()) input->SetZoom(false);
}

// ---- Power

void GameFrame::ButtonPower() {
    HeroMain* hero = PlayingHero();
    if (!hero) return;
    if (hero->STTHero() != HeroMain::Status::IDLE) {
        Notice(NoticeText::POWER_HERO_NOT_READY);
        return;
    }
    engine::Ref<HeroMain> target(hero);
    // Runs when the ad reports its result. The failure notice comes before the hero check, so it
    // appears even when the hero is gone.
    auto watched = [target](bool earned) {
        HeroMain* h = target.Get();
        if (!earned) {
            Notice(NoticeText::AD_NOT_LOADED);
            return;
        }
        // The level may have been left while the ad was on screen.
        if (!h) return;
        // Zoom and power both require IDLE, so this status turns away further presses until the
        // gain has been added.
        h->SetStatus(HeroMain::Status::ACTION);
        auto powered = [target] {
            HeroMain* h = target.Get();
            if (!h) return;
            // The power is read when the animation is over, not when the button was pressed: a
            // hero with 10 by then ends between 11 and 19.
            h->AddPower(PowerGain(h->Power(), Extentions::Rng()));
            h->SetStatus(HeroMain::Status::IDLE);
            if (HeroPuppet* puppet = h->Hr_Puppet()) puppet->DOAnimIdle(0, true);
        };
        if (HeroPuppet* puppet = h->Hr_Puppet()) {
            puppet->DOAnimPower(0, false, std::move(powered));
        } else {
            // With no puppet there is no animation to wait for; calling it directly adds the gain
            // and brings the hero back to IDLE.
            powered();
        }
    };
    GameAds* ads = GameAds::Instance();
    if (!ads) {
        // A missing ad service takes the same path as an unearned reward, so the player gets the
        // notice and not a silent button.
        watched(false);
        return;
    }
    ads->ShowRewarded(std::move(watched));
}

}  // namespace game
