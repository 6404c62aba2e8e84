/*
 * Lets a script set how the house ads behave, ask the ad manager for an ad, and read the ads'
 * state back. CheckAds judges the words alone and never touches the game; RunAds then takes the
 * same words as valid and fails only when the run cannot obey. An AdsScript is built from the
 * runner's services for each use, so nothing is kept here between commands.
 */
#include "app/AdsCommands.hpp"

#include <string>

#include <nlohmann/json.hpp>

#include "app/CommandTable.hpp"
#include "app/Runner.hpp"
#include "app/ScriptArguments.hpp"
#include "app/ScriptContext.hpp"
#include "game/services/AdsScript.hpp"
#include "game/services/GameAds.hpp"

namespace app {

namespace {

constexpr const char* ADS_USAGE =
    "fill on|off | reward on|off | latency SECONDS | fail load|display | show inter|reward|banner";

CommandError CheckAds(const Arguments& args) {
    // The size comes first because both words are read right after it. Each setting returns from
    // its own branch, so `ads fill maybe` gets the on or off message and only an unknown first
    // word reaches the last line.
    if (args.Size() != 2)
        return std::string("expected 2 arguments (") + ADS_USAGE + "), got " + std::to_string(args.Size());
    const std::string& what = args.Word(0);
    const std::string& value = args.Word(1);
    if (what == "fill" || what == "reward") {
        if (value != "on" && value != "off") return "expected on or off, got \"" + value + "\"";
        return std::nullopt;
    }
    if (what == "latency") {
        const auto seconds = ParseNumber(value);
        if (!seconds || *seconds < 0) return "SECONDS must be a number of 0 or more, got \"" + value + "\"";
        return std::nullopt;
    }
    if (what == "fail") {
        if (value != "load" && value != "display") return "expected load or display, got \"" + value + "\"";
        return std::nullopt;
    }
    if (what == "show") {
        if (value != "inter" && value != "reward" && value != "banner")
            return "expected inter, reward or banner, got \"" + value + "\"";
        return std::nullopt;
    }
    return "unknown setting \"" + what + "\" (" + ADS_USAGE + ")";
}

// Needs arguments that passed CheckAds: both words are read without a size test, and for fill and
// reward anything but "on" would count as off.
CommandError RunAds(ScriptContext& ctx, const Arguments& args) {
    game::AdsScript ads(ctx.GetRunner().GetServices());
    const std::string& what = args.Word(0);
    const std::string& value = args.Word(1);
    if (what == "show") {
        // For testers: ask for an ad as the game would; the manager's own rules (pacing, refusals) still
        // apply.
        game::GameAds* gameAds = game::GameAds::Find();
        if (!gameAds) return std::string("no ad manager yet");
        if (value == "inter") gameAds->ShowInterstitial("script");
        // The callback drops its bool, so the command succeeds whatever the ad later reports.
        if (value == "reward") gameAds->ShowRewarded([](bool) {});
        if (value == "banner") gameAds->ShowBanner(true);
        return std::nullopt;
    }
    // `what` can match only one of the four tests below, so `done` is that one setter's answer,
    // and false becomes the command's error.
    bool done = false;
    if (what == "fill") done = ads.SetAdsFill(value == "on");
    if (what == "reward") done = ads.SetAdsReward(value == "on");
    if (what == "latency") done = ads.SetAdsLatency(static_cast<float>(args.Number(1)));
    if (what == "fail") done = ads.FailAdsNext(value);
    if (!done) return std::string("this run's ads are not the house ads");
    return std::nullopt;
}

}  // namespace

void RegisterAdsCommands(CommandTable& table, Runner& runner) {
    table.Add(ScriptCommand{"ads", ADS_USAGE, CheckAds, RunAds});
    // The provider holds `runner` by reference, so the runner must outlive it.
    runner.State().AddStateProvider(
        "ads", [&runner] { return game::AdsScript(runner.GetServices()).AdsStateJson(); });
}

}  // namespace app
