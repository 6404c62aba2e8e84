/*
 * Builds one run of the game and advances it frame by frame. The constructor creates the engine,
 * audio, backend, UI and services in order of dependence, then loads the first scene. RunFrames
 * and RunUntilStopped both go through Step, which checks for a stop, takes events, waits in real
 * time runs, ticks by a fixed step and presents. Quit sends the quit notification once, and the
 * destructor sends it if nobody has.
 */
#include "app/Runner.hpp"

#include <exception>
#include <stdexcept>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/QuitSignal.hpp"
#include "app/Version.hpp"
#include "engine/audio/AudioBackend.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/object/Scene.hpp"
#include "engine/object/SceneManager.hpp"
#include "engine/platform/Log.hpp"
#include "engine/ui/UISystem.hpp"
#include "game/GameSetup.hpp"
#include "game/GameState.hpp"
#include "game/core/TextTable.hpp"
#include "game/data/PlayerRecordJson.hpp"
#include "game/services/PlayerLink.hpp"
#include "game/services/RegisterServices.hpp"
#include "game/services/Services.hpp"
#include "sdk/ads/HouseAds.hpp"
#include "sdk/ads/UIAdPresenter.hpp"
#include "sdk/browser/FakeBrowser.hpp"
#include "sdk/config/ServiceConfig.hpp"

namespace app {

namespace {
using SteadyClock = std::chrono::steady_clock;
constexpr auto FRAME_PERIOD = std::chrono::duration_cast<SteadyClock::duration>(
    std::chrono::duration<double>(1.0 / Runner::FRAMES_PER_SECOND));
// Further behind than this (a stall, a debugger), the loop starts afresh instead of racing to catch up.
constexpr auto MAX_LAG = FRAME_PERIOD * 5;
}  // namespace

// If this throws, the destructor does not run, so no quit notification goes out from a half-built
// run. The engine comes first because the parts after it take a reference to it.
Runner::Runner(const RunnerConfig& config, const BackendFactory& backend) : realTime_(config.realTime) {
    engine_ = std::make_unique<engine::Engine>(config.engine);
    audio_ = std::make_unique<engine::AudioSystem>(*engine_, engine::CreateAudioBackend(config.mute));
    engine::RegisterAudioComponents(engine_->Assets());
    if (backend) backend_ = backend(*engine_);
    // Covers both an empty factory and a factory that returned null, so backend_ is set from here
    // on.
    if (!backend_) backend_ = MakeHeadlessBackend();
    ui_ = std::make_unique<engine::UISystem>(*engine_, backend_->Render());
    // Nobody watching, nobody reads a page either: the run notes the pages it would open (state "pages").
    std::unique_ptr<sdk::Browser> browser;
    if (config.unattended) {
        auto pages = std::make_unique<sdk::FakeBrowser>();
        // A plain pointer kept for the "pages" key; ownership moves on with `browser` into the
        // services.
        pages_ = pages.get();
        browser = std::move(pages);
    }
    services_ = game::Services::CreateDesktop(
        sdk::ServiceConfig::Load(), engine_->GetPlatform(), std::make_unique<sdk::UIAdPresenter>(),
        config.unattended ? sdk::AdViewer::WatchToEnd : sdk::AdViewer::Person, std::move(browser));
    services_->appVersion = Version();
    game::LinkPlayerRecord(*services_);
    game::RegisterServices(*engine_, *services_);
    game::RegisterGame(*engine_);
    // Done before the first scene loads, so that the language is already chosen when its objects
    // are created.
    if (!config.language.empty() && !game::TextTable::SetLanguage(config.language))
        throw std::runtime_error("no texts for the language \"" + config.language + "\"");
    if (!engine_->Scenes().LoadScene(game::FIRST_SCENE)) {
        throw std::runtime_error(std::string("cannot load the first scene \"") + game::FIRST_SCENE + "\"");
    }
    AddCoreStateProviders();
    if (!config.startScene.empty()) OpenStartScene(config.startScene);
}

// An unknown scene throws before a frame is run. Each of the two waits is limited to 600 frames
// and then simply goes on; a stop request during either ends the method early.
void Runner::OpenStartScene(const std::string& scene) {
    if (!engine_->Scenes().HasScene(scene)) throw std::runtime_error("no scene \"" + scene + "\"");
    // The managers live in the first scene's boot object; let it create them all before leaving.
    constexpr int MAX_BOOT_FRAMES = 600;
    for (int i = 0; i < MAX_BOOT_FRAMES && std::string(game::BootStateName()) != "Started"; ++i)
        if (!Step()) return;
    game::OpenScene(scene);
    for (int i = 0; i < MAX_BOOT_FRAMES && engine_->Scenes().GetActiveScene().Name() != scene; ++i)
        if (!Step()) return;
}

Runner::~Runner() {
    // Saves run from the quit notification; during unwinding the game is in no state to save.
    if (quitSent_ || std::uncaught_exceptions() > 0) return;
    // An exception leaving a destructor would terminate the process, so a failed quit is only
    // logged.
    try {
        Quit();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[Runner] quit failed: ") + e.what());
    }
}

void Runner::AddCoreStateProviders() {
    state_.AddStateProvider("frame",
                            [this] { return nlohmann::ordered_json(engine_->GetTime().frameCount); });
    state_.AddStateProvider("time", [this] { return nlohmann::ordered_json(engine_->GetTime().gameTime); });
    state_.AddStateProvider(
        "scene", [this] { return nlohmann::ordered_json(engine_->Scenes().GetActiveScene().Name()); });
    state_.AddStateProvider("boot", [] { return nlohmann::ordered_json(game::BootStateName()); });
    state_.AddStateProvider("frames", [] { return nlohmann::ordered_json(game::ActiveFrameNames()); });
    state_.AddStateProvider("music", [] {
        const auto music = game::PlayingMusicName();
        return music ? nlohmann::ordered_json(*music) : nlohmann::ordered_json(nullptr);
    });
    state_.AddStateProvider("player", [] {
        // The record as it would be saved: the same object; null before the data manager has one.
        return game::PlayerRecordJson();
    });
    state_.AddStateProvider("pages", [this] {
        // Null means the run does not record pages; an empty list means it does and none was
        // opened.
        return pages_ ? nlohmann::ordered_json(pages_->urls) : nlohmann::ordered_json(nullptr);
    });
}

bool Runner::StopRequested() const {
    return windowClosed_ || QuitSignal::Received() || engine_->QuitRequested();
}

// False means that no frame was run. Events come before the tick, so input counts in the same
// frame. The tick is STEP long whatever the clock says: a slow machine slows the game down and
// does not change its steps.
bool Runner::Step() {
    if (StopRequested()) return false;
    if (!backend_->PumpEvents(*engine_)) {
        // Remembered, so later calls stop at the first test without pumping events again.
        windowClosed_ = true;
        return false;
    }
    if (realTime_) WaitForFrameTime();
    engine_->Tick(STEP);
    backend_->Present(*engine_);
    return true;
}

// True when all frames ran, also for a count of 0; false when a stop cut it short.
bool Runner::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        if (!Step()) return false;
    return true;
}

void Runner::RunUntilStopped() {
    while (Step()) {
    }
}

void Runner::Quit() {
    if (quitSent_) return;
    // Set before sending, so a notification that throws or calls back into Quit is not sent twice.
    quitSent_ = true;
    engine_->SendApplicationQuit();
}

void Runner::WaitForFrameTime() {
    const SteadyClock::time_point now = SteadyClock::now();
    // The first call starts the schedule at now. Two periods late, there is no sleep and the
    // frames run back to back until they catch up; six periods late is over MAX_LAG, so the
    // schedule restarts at now.
    if (nextFrame_ == SteadyClock::time_point{} || now - nextFrame_ > MAX_LAG) {
        nextFrame_ = now;
    } else if (nextFrame_ > now) {
        std::this_thread::sleep_until(nextFrame_);
    }
    // Counted from the planned time and not from the wake-up, so late wake-ups don't add up.
    nextFrame_ += FRAME_PERIOD;
}

}  // namespace app
