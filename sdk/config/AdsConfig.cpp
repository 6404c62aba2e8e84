/*
 * Fills an AdsConfig from JSON text. Parse resets the result to its defaults, reads the top-level
 * values and unit ids, then walks the simulation part and gives each format's node to ReadFormat.
 * Values that are present overwrite the defaults, and numbers with a limited range are corrected
 * after reading.
 */
#include "sdk/config/AdsConfig.hpp"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "sdk/config/ConfigJson.hpp"

namespace sdk {

namespace {

using configjson::Child;
using configjson::Read;

void ReadFormat(const nlohmann::json& node, AdFormatSimulation& format) {
    Read(node, "network", format.network);
    Read(node, "loadSeconds", format.loadSeconds);
    Read(node, "fill", format.fill);
    Read(node, "failFirstLoads", format.failFirstLoads);
    Read(node, "displayFailure", format.displayFailure);
    Read(node, "displayErrorCode", format.displayErrorCode);
    Read(node, "showSeconds", format.showSeconds);
    Read(node, "refreshSeconds", format.refreshSeconds);
    Read(node, "revenue", format.revenue);
    const nlohmann::json& codes = Child(node, "loadErrorCodes");
    if (codes.is_array()) {
        // An array replaces the list even when it is empty; anything else leaves the list alone.
        // Unsuitable entries are skipped one by one, so [204, 2.5, "x"] gives just 204.
        format.loadErrorCodes.clear();
        for (const nlohmann::json& code : codes) {
            if (!code.is_number_integer()) continue;
            const auto number = code.get<std::int64_t>();
            // Checked before narrowing, so 5000000000 is skipped, not cut down to some other code.
            if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
                format.loadErrorCodes.push_back(static_cast<int>(number));
            }
        }
    }
    // Limits are applied after all the reads: a fill of 1.5 becomes 1, and a loadSeconds of -2
    // becomes 0.
    format.fill = std::clamp(format.fill, 0.0f, 1.0f);
    format.displayFailure = std::clamp(format.displayFailure, 0.0f, 1.0f);
    format.loadSeconds = std::max(format.loadSeconds, 0.0f);
    format.showSeconds = std::max(format.showSeconds, 0.0f);
    format.refreshSeconds = std::max(format.refreshSeconds, 0.0f);
    format.failFirstLoads = std::max(format.failFirstLoads, 0);
    format.revenue = std::max(format.revenue, 0.0);
}

}  // namespace

bool AdsConfig::Parse(std::string_view text, AdsConfig& out, std::string* error) {
    // Resetting first means a failed parse leaves pure defaults, and reusing the same object
    // carries nothing over from an earlier file.
    out = AdsConfig{};
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        if (error) *error = root.is_discarded() ? "not JSON" : "not a JSON object";
        return false;
    }
    Read(root, "sdkKey", out.sdkKey);
    Read(root, "mediationPlatform", out.mediationPlatform);
    const nlohmann::json& units = Child(root, "adUnits");
    Read(units, "interstitial", out.interstitialAdUnitId);
    Read(units, "rewarded", out.rewardedAdUnitId);
    Read(units, "banner", out.bannerAdUnitId);
    Read(units, "appOpen", out.appOpenAdUnitId);

    const nlohmann::json& simulation = Child(root, "simulation");
    const nlohmann::json& seed = Child(simulation, "seed");
    // Negative and fractional seeds are not unsigned numbers and keep the default, as does one too
    // large: 4294967295 is accepted, 4294967296 leaves 1.
    if (seed.is_number_unsigned() && seed.get<std::uint64_t>() <= std::numeric_limits<std::uint32_t>::max()) {
        out.seed = static_cast<std::uint32_t>(seed.get<std::uint64_t>());
    }
    Read(simulation, "initSucceeds", out.initSucceeds);
    Read(simulation, "initSeconds", out.initSeconds);
    out.initSeconds = std::max(out.initSeconds, 0.0f);
    Read(simulation, "countryCode", out.countryCode);
    const nlohmann::json& formats = Child(simulation, "formats");
    ReadFormat(Child(formats, "interstitial"), out.interstitial);
    ReadFormat(Child(formats, "rewarded"), out.rewarded);
    ReadFormat(Child(formats, "banner"), out.banner);
    ReadFormat(Child(formats, "appOpen"), out.appOpen);
    // Any JSON object counts as success, even {}, which gives all defaults. Callers that need a
    // key or unit id must check for an empty string themselves.
    return true;
}

}  // namespace sdk
