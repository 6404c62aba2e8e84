/*
 * Checks how the service configuration finds its folder, reads services.json and ads.json from it
 * and lets environment variables replace some values. The folder is settled first, then each file
 * is read on its own, so a broken one costs only its own values. Bad single values are clamped,
 * skipped or replaced by defaults without rejecting the file. The last test loads the
 * configuration kept in the source tree and checks the form of its values.
 */
#include "sdk/config/ServiceConfig.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "engine/platform/AtomicFile.hpp"
#include "engine/platform/Log.hpp"
#include "sdk/analytics/RemoteValues.hpp"
#include "sdk/core/HttpUrl.hpp"
#include "tests/support/ScratchDir.hpp"

namespace sdk {
namespace {

namespace fs = std::filesystem;

TEST(ServiceConfigTest, FolderIsChosenByOptionThenEnvironmentThenBesideTheProgram) {
    testsupport::ScratchDir dir;
    // No folder called missing is made, and bare and src/build get no config of their own, so the
    // cases can tell a search that moves on from one that stops.
    for (const char* folder : {"named", "env", "app/config", "src/config", "src/build", "work/config", "bare",
                               "usr/bin", "usr/share/zavrok/config"}) {
        fs::create_directories(dir / folder);
    }
    struct Case {
        const char* name;
        const char* explicitDir;  // relative to the scratch folder; "" for none
        const char* envDir;
        const char* exeDir;
        const char* workDir;
        const char* expected;  // nullptr: none
    };
    // A folder named by the option or the environment is final: if it does not exist, the result
    // is none, even though app/config is there to be found. Only when both are empty does the
    // search go on, through the program's surroundings to the working folder.
    const Case cases[] = {
        {"option wins over everything", "named", "env", "app", "work", "named"},
        {"a missing option folder is not replaced", "missing", "env", "app", "work", nullptr},
        {"environment next", "", "env", "app", "work", "env"},
        {"a missing environment folder is not replaced", "", "missing", "app", "work", nullptr},
        {"config beside the program", "", "", "app", "work", "app/config"},
        {"config of the source tree above a build folder", "", "", "src/build", "work", "src/config"},
        {"installed: share/zavrok beside bin", "", "", "usr/bin", "work", "usr/share/zavrok/config"},
        {"config in the working folder", "", "", "bare", "work", "work/config"},
        {"none anywhere", "", "", "bare", "bare", nullptr},
    };
    // Keeps an empty entry as an empty path. Joined to dir, it would name the scratch folder
    // itself, which exists and would count as a choice.
    auto at = [&](const char* relative) { return *relative ? dir / relative : fs::path(); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigEnv env;
        env.configDir = at(c.envDir).string();
        const auto found = ServiceConfig::FindFolder(at(c.explicitDir), env, at(c.exeDir), at(c.workDir));
        if (!c.expected) {
            EXPECT_FALSE(found.has_value());
        } else {
            ASSERT_TRUE(found.has_value());
            // Both sides are normalised because the search may reach a folder by another spelling,
            // such as src/build/../config for src/config.
            EXPECT_EQ(fs::weakly_canonical(*found), fs::weakly_canonical(dir / c.expected));
        }
    }
}

// Writes a fresh pair of files for each test, mixing good values with mistyped, negative and
// oversized ones. A test that needs a broken file overwrites one of them.
class ServiceConfigFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::WriteFileAtomic(dir / "services.json", R"({
            "tracking": {"host": "https://file-host.invalid/", "apiKey": "FILEKEY0123456789abcdefghijklmno"},
            "geolocation": {"url": "http://file-geo.invalid"},
            "remoteSettings": {"source": "remote.json"},
            "attribution": {"devKey": "dev", "appId": "app", "debug": true},
            "store": {"packageId": "com.tilvex.zavrok", "url": "https://store.invalid"},
            "unknown": 1})"));
        ASSERT_TRUE(engine::WriteFileAtomic(dir / "ads.json", R"({
            "sdkKey": "sdk-key", "mediationPlatform": "HouseMediation",
            "adUnits": {"interstitial": "0000000000000001", "rewarded": "0000000000000002",
                        "banner": "0000000000000003", "appOpen": "0000000000000003"},
            "simulation": {"seed": 7, "initSucceeds": false, "initSeconds": -2, "countryCode": "VN",
              "formats": {
                "interstitial": {"network": "HouseAds", "loadSeconds": 0.25, "fill": 0.5, "failFirstLoads": 3,
                                 "loadErrorCodes": [204, "x", -1009, 99999999999], "displayFailure": 2,
                                 "displayErrorCode": -23, "showSeconds": 4, "revenue": 0.004},
                "rewarded": {"fill": "high", "failFirstLoads": 1e20, "revenue": -1},
                "banner": {"refreshSeconds": 30}}}})"));
    }
    testsupport::ScratchDir dir;
    engine::LogCapture log;
};

TEST_F(ServiceConfigFilesTest, ReadsBothFilesLeniently) {
    // An empty ConfigEnv keeps the variables of the machine running the tests out of the result.
    const ServiceConfig config = ServiceConfig::LoadFrom(dir.Root(), ConfigEnv{});
    EXPECT_EQ(config.trackingHost, "https://file-host.invalid/");
    EXPECT_EQ(config.trackingApiKey, "FILEKEY0123456789abcdefghijklmno");
    EXPECT_EQ(config.geolocationUrl, "http://file-geo.invalid");
    // The file gives only remote.json; a relative source is resolved against the configuration
    // folder.
    EXPECT_EQ(config.RemoteSettingsLocation(), (dir / "remote.json").string());
    EXPECT_EQ(config.attributionDevKey, "dev");
    EXPECT_EQ(config.attributionAppId, "app");
    EXPECT_TRUE(config.attributionDebug);
    EXPECT_EQ(config.storePackageId, "com.tilvex.zavrok");
    EXPECT_EQ(config.storeUrl, "https://store.invalid");

    const AdsConfig& ads = config.ads;
    EXPECT_EQ(ads.sdkKey, "sdk-key");
    EXPECT_EQ(ads.mediationPlatform, "HouseMediation");
    EXPECT_EQ(ads.interstitialAdUnitId, "0000000000000001");
    EXPECT_EQ(ads.appOpenAdUnitId, "0000000000000003");
    EXPECT_EQ(ads.seed, 7u);
    EXPECT_FALSE(ads.initSucceeds);
    EXPECT_EQ(ads.initSeconds, 0.0f) << "negative durations clamp to 0";
    EXPECT_EQ(ads.countryCode, "VN");
    EXPECT_EQ(ads.interstitial.network, "HouseAds");
    EXPECT_EQ(ads.interstitial.loadSeconds, 0.25f);
    EXPECT_EQ(ads.interstitial.fill, 0.5f);
    EXPECT_EQ(ads.interstitial.failFirstLoads, 3);
    // Of the four entries, "x" is not a number and 99999999999 does not fit in an int. The other
    // two keep their order.
    EXPECT_EQ(ads.interstitial.loadErrorCodes, (std::vector<int>{204, -1009}))
        << "mistyped and oversized codes skipped";
    // The file says 2, which is cut to 1.
    EXPECT_EQ(ads.interstitial.displayFailure, 1.0f) << "chances clamp to 0..1";
    EXPECT_EQ(ads.interstitial.displayErrorCode, -23);
    EXPECT_EQ(ads.interstitial.revenue, 0.004);
    // The file says "high". A value of the wrong type falls back to the default, while a number
    // out of range, like the 2 above, is clamped.
    EXPECT_EQ(ads.rewarded.fill, 1.0f) << "mistyped: the default";
    EXPECT_EQ(ads.rewarded.failFirstLoads, 0) << "past int: the default";
    // A revenue of -1 in the file comes out as 0.
    EXPECT_EQ(ads.rewarded.revenue, 0.0);
    EXPECT_EQ(ads.banner.refreshSeconds, 30.0f);
    EXPECT_EQ(ads.appOpen.fill, 1.0f) << "a missing format keeps every default";
}

TEST_F(ServiceConfigFilesTest, EnvironmentOverridesTheThreeNetworkValuesWithoutLoggingThem) {
    ConfigEnv env;
    env.trackingHost = "http://127.0.0.1:9999/";
    env.trackingApiKey = "ENVKEYabcdefghijklmnopqrstuvwxyz";
    env.geoUrl = "http://127.0.0.1:9998";
    const ServiceConfig config = ServiceConfig::LoadFrom(dir.Root(), env);
    EXPECT_EQ(config.trackingHost, env.trackingHost);
    EXPECT_EQ(config.trackingApiKey, env.trackingApiKey);
    EXPECT_EQ(config.geolocationUrl, env.geoUrl);
    EXPECT_EQ(config.attributionDevKey, "dev") << "the rest still comes from the file";

    EXPECT_TRUE(log.Contains("[Config] tracking host set by ZAVROK_TRACKING_HOST"));
    EXPECT_TRUE(log.Contains("[Config] tracking API key set by ZAVROK_TRACKING_API_KEY"));
    EXPECT_TRUE(log.Contains("[Config] geolocation address set by ZAVROK_GEO_URL"));
    // The list holds the file's values as well as those from the environment, and the hosts also
    // without scheme or port, so a message that prints just part of an address is caught too.
    for (const std::string& secret :
         {env.trackingHost, env.trackingApiKey, env.geoUrl, std::string("FILEKEY0123456789abcdefghijklmno"),
          std::string("sdk-key"), std::string("file-host.invalid"), std::string("127.0.0.1")}) {
        EXPECT_FALSE(log.Contains(secret)) << secret;
    }
}

TEST_F(ServiceConfigFilesTest, ProcessEnvironmentIsReadAndAnUnsetVariableChangesNothing) {
    ::setenv(ConfigEnv::CONFIG_DIR, dir.Root().c_str(), 1);
    ::setenv(ConfigEnv::TRACKING_API_KEY, "PROCESSKEYabcdefghijklmnopqrstuv", 1);
    ::setenv(ConfigEnv::GEO_URL, "", 1);
    ::unsetenv(ConfigEnv::TRACKING_HOST);
    // The variables belong to the whole process, so they are removed straight after this call,
    // before any check, and later tests in the same run do not see them.
    const ServiceConfig config = ServiceConfig::Load();
    ::unsetenv(ConfigEnv::CONFIG_DIR);
    ::unsetenv(ConfigEnv::TRACKING_API_KEY);
    ::unsetenv(ConfigEnv::GEO_URL);
    // The folder came from the environment variable alone, as Load was given no arguments.
    EXPECT_EQ(config.folder, dir.Root());
    EXPECT_EQ(config.trackingApiKey, "PROCESSKEYabcdefghijklmnopqrstuv");
    EXPECT_EQ(config.trackingHost, "https://file-host.invalid/");
    EXPECT_EQ(config.geolocationUrl, "http://file-geo.invalid") << "an empty variable is unset";
}

TEST_F(ServiceConfigFilesTest, BrokenOrMissingFilesLeaveTheirValuesEmpty) {
    ASSERT_TRUE(engine::WriteFileAtomic(dir / "services.json", "{ not json"));
    const ServiceConfig broken = ServiceConfig::LoadFrom(dir.Root(), ConfigEnv{});
    // The fixture's services.json did hold a host; once the file cannot be parsed, nothing is kept
    // from it.
    EXPECT_EQ(broken.trackingHost, "");
    EXPECT_EQ(broken.ads.sdkKey, "sdk-key") << "ads.json is read on its own";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "services.json is not JSON"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[Config] tracking host is not set"));

    log.Clear();
    // Load is given a folder that does not exist and looks for no other, so the folder and all
    // values checked here stay empty.
    const ServiceConfig none = ServiceConfig::Load(dir / "missing", ConfigEnv{});
    EXPECT_TRUE(none.folder.empty());
    EXPECT_EQ(none.ads.sdkKey, "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "does not exist"));
}

bool AllOf(const std::string& text, int (*accept)(int)) {
    // The cast matters because the ctype functions are undefined for negative values, which a
    // plain char can hold. An empty text passes, so the callers check the length separately.
    return std::all_of(text.begin(), text.end(),
                       [accept](char c) { return accept(static_cast<unsigned char>(c)) != 0; });
}
int IsKeyChar(int c) {
    return std::isalnum(c) || c == '-';
}
// Narrower than std::isxdigit, which would also accept A to F.
int IsLowerHex(int c) {
    return std::isdigit(c) || (c >= 'a' && c <= 'f');
}

// Checks the form of the values, mostly length, alphabet and scheme, so most of them can be
// replaced without touching this test. The package id, the remote switches and the times are
// compared exactly.
TEST(ShippedConfigTest, HoldsEveryValueInItsDeploymentForm) {
    engine::LogCapture log;
    const ServiceConfig config = ServiceConfig::LoadFrom(fs::path(ZAVROK_SOURCE_DIR) / "config", ConfigEnv{});
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "")) << "every value is set";

    EXPECT_TRUE(IsHttpUrl(config.trackingHost));
    EXPECT_TRUE(config.trackingHost.starts_with("https://"));
    EXPECT_TRUE(config.trackingHost.ends_with("/"));
    EXPECT_EQ(config.trackingApiKey.size(), 32u);
    EXPECT_TRUE(AllOf(config.trackingApiKey, std::isalnum));
    EXPECT_TRUE(IsHttpUrl(config.geolocationUrl));
    EXPECT_FALSE(config.attributionDevKey.empty());
    EXPECT_FALSE(config.attributionAppId.empty());
    EXPECT_EQ(config.storePackageId, "com.tilvex.zavrok");
    EXPECT_TRUE(IsHttpUrl(config.storeUrl));

    const AdsConfig& ads = config.ads;
    EXPECT_EQ(ads.sdkKey.size(), 86u);
    EXPECT_TRUE(AllOf(ads.sdkKey, IsKeyChar));
    for (const std::string& unit :
         {ads.interstitialAdUnitId, ads.rewardedAdUnitId, ads.bannerAdUnitId, ads.appOpenAdUnitId}) {
        EXPECT_EQ(unit.size(), 16u) << unit;
        EXPECT_TRUE(AllOf(unit, IsLowerHex)) << unit;
    }
    // App-open ads and banners share one unit id, so changing one in the configuration means
    // changing the other.
    EXPECT_EQ(ads.appOpenAdUnitId, ads.bannerAdUnitId);
    EXPECT_FALSE(ads.mediationPlatform.empty());
    // Each format needs a network name, at least one load error code and a revenue above zero; a
    // format left out of ads.json would be read as defaults without complaint.
    for (const AdFormatSimulation* format : {&ads.interstitial, &ads.rewarded, &ads.banner, &ads.appOpen}) {
        EXPECT_FALSE(format->network.empty());
        EXPECT_FALSE(format->loadErrorCodes.empty());
        EXPECT_GT(format->revenue, 0.0);
    }

    // The shipped remote settings are the game's local defaults, except that they keep interstitials off the
    // tutorial levels and app-open ads off (none over the loading screen of a first start).
    const std::optional<std::string> text = engine::ReadFile(config.RemoteSettingsLocation());
    // Asserted, not expected, because the next line dereferences the text.
    ASSERT_TRUE(text.has_value());
    const auto remote = RemoteValues::ParseDocument(*text);
    ASSERT_TRUE(remote.has_value());
    RemoteValues values;
    // Fetched values take effect only through Activate, so both calls are needed before the
    // getters can be asked.
    values.SetFetched(*remote);
    values.Activate();
    const std::pair<const char*, bool> switches[] = {{"turnon_ads_tutorial", false},
                                                     {"turnon_ads_start_game", true},
                                                     {"turnon_ads_end_game", true},
                                                     {"turnon_aoa", false}};
    for (const auto& [key, on] : switches) {
        // Presence is checked on its own, since a switch that reads false does not show whether
        // the key is set to off or left out.
        EXPECT_EQ(remote->count(key), 1u) << key;
        EXPECT_EQ(values.GetBool(key), on) << key;
    }
    for (const char* key : {"time_active", "time_inter_capping", "time_inter_capping_2reward"}) {
        EXPECT_EQ(values.GetDouble(key), 30.0) << key;
    }
}

}  // namespace
}  // namespace sdk
