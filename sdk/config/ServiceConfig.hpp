#pragma once
// ServiceConfig: the deployment values of the outside services, read from the config folder.

#include <filesystem>
#include <optional>
#include <string>

#include "sdk/config/AdsConfig.hpp"

namespace sdk {

/// The environment values the configuration depends on; empty means unset.
struct ConfigEnv {
    static constexpr const char* CONFIG_DIR = "ZAVROK_CONFIG_DIR";
    static constexpr const char* TRACKING_HOST = "ZAVROK_TRACKING_HOST";
    static constexpr const char* TRACKING_API_KEY = "ZAVROK_TRACKING_API_KEY";
    static constexpr const char* GEO_URL = "ZAVROK_GEO_URL";

    std::string configDir;
    std::string trackingHost;
    std::string trackingApiKey;
    std::string geoUrl;
    static ConfigEnv FromProcess();
};

/// services.json and ads.json of one config folder, with the environment's overrides applied. A value the
/// files lack is empty: none is built into the code. None of them is ever logged, only whether it is set.
struct ServiceConfig {
    static constexpr const char* SERVICES_FILE = "services.json";
    static constexpr const char* ADS_FILE = "ads.json";

    std::filesystem::path folder;  // where the files were read; empty when no folder was found

    std::string trackingHost;          // base address of the tracking server
    std::string trackingApiKey;        // its API key
    std::string geolocationUrl;        // address of the IP-geolocation service, without path
    std::string remoteSettingsSource;  // an http(s) URL, or a file relative to `folder`
    std::string attributionDevKey;
    std::string attributionAppId;
    bool attributionDebug = false;
    std::string storePackageId;  // the app's package id in the store
    std::string storeUrl;        // the store's web address, without path
    AdsConfig ads;

    /// The remote-settings source as the analytics service takes it: a URL as is, a relative file resolved
    /// against `folder`; empty when unset.
    std::string RemoteSettingsLocation() const;

    /// Reads the folder chosen by FindFolder and applies the environment's overrides. Missing or broken
    /// files are logged and leave their values empty.
    static ServiceConfig Load(const std::filesystem::path& explicitDir = {},
                              const ConfigEnv& env = ConfigEnv::FromProcess());
    /// Reads `folder` as is (no search), then applies the overrides.
    static ServiceConfig LoadFrom(const std::filesystem::path& folder, const ConfigEnv& env);

    /// `explicitDir` (from --config) when given, else the environment's folder; either is used as is and
    /// none when it is not a folder, because a named folder must not be swapped silently for another. Else
    /// the first existing of "<exeDir>/config", "<exeDir>/../share/zavrok/config" (installed),
    /// "<exeDir>/../config", "<workDir>/config".
    static std::optional<std::filesystem::path> FindFolder(const std::filesystem::path& explicitDir,
                                                           const ConfigEnv& env,
                                                           const std::filesystem::path& exeDir,
                                                           const std::filesystem::path& workDir);
    /// The folder of the running executable; empty when it cannot be told.
    static std::filesystem::path ExecutableDir();
};

}  // namespace sdk
