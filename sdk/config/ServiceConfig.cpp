/*
 * Picks the config folder, reads its two JSON files into one ServiceConfig and lays the
 * environment's values over the result. Load asks FindFolder for the folder and hands it to
 * LoadFrom, which reads the files first, then overrides, then warns about what is still unset.
 * When no folder is found LoadFrom gets an empty path, so the environment alone can still supply
 * values. A file that cannot be read or parsed is logged and loading goes on.
 */
#include "sdk/config/ServiceConfig.hpp"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/platform/AtomicFile.hpp"
#include "engine/platform/Log.hpp"
#include "sdk/config/ConfigJson.hpp"
#include "sdk/core/HttpUrl.hpp"

namespace sdk {

namespace {

using configjson::Child;
using configjson::Read;

// getenv returns null for an unset variable, and a std::string must not be built from null. Unset
// and set-but-empty both come out empty, which Override takes as "keep the file's value".
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// The error_code overload does not throw: a path that cannot be examined counts as not a folder.
bool IsFolder(const std::filesystem::path& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(path, ec);
}

/// The file's JSON object; none (logged) when it is missing or not an object.
std::optional<nlohmann::json> ReadObject(const std::filesystem::path& path) {
    std::string error;
    const std::optional<std::string> text = engine::ReadFile(path, &error);
    if (!text) {
        engine::Log::Error("[Config] Cannot read " + path.string() + ": " + error);
        return std::nullopt;
    }
    // With exceptions off, a syntax error gives a discarded value instead of a throw.
    nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        const char* what = root.is_discarded() ? "not JSON" : "not a JSON object";
        engine::Log::Error("[Config] " + path.string() + " is " + what + "; its values stay unset");
        return std::nullopt;
    }
    return root;
}

void ReadServices(const nlohmann::json& root, ServiceConfig& config) {
    Read(Child(root, "tracking"), "host", config.trackingHost);
    Read(Child(root, "tracking"), "apiKey", config.trackingApiKey);
    Read(Child(root, "geolocation"), "url", config.geolocationUrl);
    Read(Child(root, "remoteSettings"), "source", config.remoteSettingsSource);
    const nlohmann::json& attribution = Child(root, "attribution");
    Read(attribution, "devKey", config.attributionDevKey);
    Read(attribution, "appId", config.attributionAppId);
    Read(attribution, "debug", config.attributionDebug);
    Read(Child(root, "store"), "packageId", config.storePackageId);
    Read(Child(root, "store"), "url", config.storeUrl);
}

// Logs the variable's name but not its value, because one of these values is an API key.
void Override(std::string& value, const std::string& fromEnv, const char* name, const char* what) {
    if (fromEnv.empty()) return;
    value = fromEnv;
    engine::Log::Info(std::string("[Config] ") + what + " set by " + name);
}

void WarnUnset(const std::string& value, const char* what) {
    if (value.empty()) engine::Log::Warning(std::string("[Config] ") + what + " is not set");
}

}  // namespace

ConfigEnv ConfigEnv::FromProcess() {
    ConfigEnv env;
    env.configDir = Env(CONFIG_DIR);
    env.trackingHost = Env(TRACKING_HOST);
    env.trackingApiKey = Env(TRACKING_API_KEY);
    env.geoUrl = Env(GEO_URL);
    return env;
}

// With folder "/opt/config", "remote.json" gives "/opt/config/remote.json", while a URL or an
// absolute path comes back unchanged. Without a folder a relative file stays relative, so it then
// depends on the working directory.
std::string ServiceConfig::RemoteSettingsLocation() const {
    if (remoteSettingsSource.empty() || IsHttpUrl(remoteSettingsSource)) return remoteSettingsSource;
    const std::filesystem::path file(remoteSettingsSource);
    if (file.is_absolute() || folder.empty()) return file.string();
    return (folder / file).string();
}

// On Linux this link names the running binary, whatever the working directory or argv[0]. If it
// cannot be read, the empty result makes FindFolder skip the places beside the program.
std::filesystem::path ServiceConfig::ExecutableDir() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

std::optional<std::filesystem::path> ServiceConfig::FindFolder(const std::filesystem::path& explicitDir,
                                                               const ConfigEnv& env,
                                                               const std::filesystem::path& exeDir,
                                                               const std::filesystem::path& workDir) {
    const std::filesystem::path named =
        !explicitDir.empty() ? explicitDir : std::filesystem::path(env.configDir);
    if (!named.empty()) {
        if (IsFolder(named)) return named;
        return std::nullopt;
    }
    // An empty exeDir must not get this far: joined with "config" it would give a relative path,
    // looked up in the working directory.
    if (!exeDir.empty()) {
        if (IsFolder(exeDir / "config")) return exeDir / "config";
        // Installed: PREFIX/bin/zavrok reads PREFIX/share/zavrok/config.
        const std::filesystem::path installed = exeDir / ".." / "share" / "zavrok" / "config";
        // Turns "/usr/bin/../share/zavrok/config" into "/usr/share/zavrok/config", for logs and
        // later joins.
        if (IsFolder(installed)) return installed.lexically_normal();
        if (IsFolder(exeDir / ".." / "config")) return (exeDir / ".." / "config").lexically_normal();
    }
    if (!workDir.empty() && IsFolder(workDir / "config")) return workDir / "config";
    return std::nullopt;
}

ServiceConfig ServiceConfig::LoadFrom(const std::filesystem::path& folder, const ConfigEnv& env) {
    ServiceConfig config;
    config.folder = folder;
    if (!folder.empty()) {
        engine::Log::Info("[Config] Services from " + folder.string());
        if (const std::optional<nlohmann::json> services = ReadObject(folder / SERVICES_FILE)) {
            ReadServices(*services, config);
        }
        const std::filesystem::path adsFile = folder / ADS_FILE;
        std::string error;
        const std::optional<std::string> ads = engine::ReadFile(adsFile, &error);
        if (!ads) {
            engine::Log::Error("[Config] Cannot read " + adsFile.string() + ": " + error);
        } else if (!AdsConfig::Parse(*ads, config.ads, &error)) {
            engine::Log::Error("[Config] " + adsFile.string() + " is " + error + "; its values stay unset");
        }
    }
    // The overrides come after the files so that the environment wins, and before the warnings so
    // that a value set only there is not reported as unset.
    Override(config.trackingHost, env.trackingHost, ConfigEnv::TRACKING_HOST, "tracking host");
    Override(config.trackingApiKey, env.trackingApiKey, ConfigEnv::TRACKING_API_KEY, "tracking API key");
    Override(config.geolocationUrl, env.geoUrl, ConfigEnv::GEO_URL, "geolocation address");
    WarnUnset(config.trackingHost, "tracking host");
    WarnUnset(config.trackingApiKey, "tracking API key");
    WarnUnset(config.geolocationUrl, "geolocation address");
    return config;
}

ServiceConfig ServiceConfig::Load(const std::filesystem::path& explicitDir, const ConfigEnv& env) {
    // If the working directory cannot be told, the path is empty and FindFolder leaves that
    // candidate out.
    std::error_code ec;
    const std::filesystem::path workDir = std::filesystem::current_path(ec);
    const std::optional<std::filesystem::path> folder =
        FindFolder(explicitDir, env, ExecutableDir(), workDir);
    if (!folder) {
        // Repeats FindFolder's precedence only to choose the message: a named folder that is not
        // there, or a search that found nothing.
        const std::filesystem::path named =
            !explicitDir.empty() ? explicitDir : std::filesystem::path(env.configDir);
        if (!named.empty()) {
            engine::Log::Error("[Config] The config folder " + named.string() + " does not exist");
        } else {
            engine::Log::Error("[Config] No config folder found beside the program or in the working folder");
        }
    }
    return LoadFrom(folder.value_or(std::filesystem::path()), env);
}

}  // namespace sdk
