/*
 * Picks the folder for the game's files, makes its path absolute and creates it before handing out
 * a DataFolder. The constructor is private, so callers get one through Resolve, and a failure at
 * any of these steps yields none plus an optional message.
 */
#include "engine/platform/DataFolder.hpp"

#include <cstdlib>
#include <system_error>

namespace engine {

namespace {

// getenv returns null for an unset variable; it becomes an empty string, so unset and empty count
// the same in ChooseRoot.
std::string EnvValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::optional<std::filesystem::path> ChooseRoot(const std::filesystem::path& explicitDir,
                                                const DataFolderEnv& env) {
    if (!explicitDir.empty()) return explicitDir;
    if (!env.xdgDataHome.empty() && std::filesystem::path(env.xdgDataHome).is_absolute()) {
        return std::filesystem::path(env.xdgDataHome) / DataFolder::APP_FOLDER;
    }
    if (!env.home.empty())
        return std::filesystem::path(env.home) / ".local" / "share" / DataFolder::APP_FOLDER;
    return std::nullopt;
}

}  // namespace

DataFolderEnv DataFolderEnv::FromProcess() {
    return {EnvValue("XDG_DATA_HOME"), EnvValue("HOME")};
}

std::optional<DataFolder> DataFolder::Resolve(const std::filesystem::path& explicitDir,
                                              const DataFolderEnv& env, std::string* error) {
    std::optional<std::filesystem::path> chosen = ChooseRoot(explicitDir, env);
    if (!chosen) {
        if (error) *error = "no data folder: neither XDG_DATA_HOME nor HOME is set";
        return std::nullopt;
    }
    std::error_code ec;
    // Absolute, so that a later change of the working folder cannot move the saves.
    std::filesystem::path root = std::filesystem::absolute(*chosen, ec).lexically_normal();
    if (ec) {
        if (error) *error = "cannot resolve data folder " + chosen->string() + ": " + ec.message();
        return std::nullopt;
    }
    // A path like "/data/saves/" has an empty file name, and its parent is "/data/saves"; the
    // has_relative_path test leaves a bare "/" alone.
    if (!root.has_filename() && root.has_relative_path()) root = root.parent_path();  // drop a trailing slash
    std::filesystem::create_directories(root, ec);
    // The directory test also covers a path that exists as something else while ec is clear, which
    // is why the message has two forms.
    if (ec || !std::filesystem::is_directory(root)) {
        if (error) {
            *error = "cannot create data folder " + root.string() + ": " +
                     (ec ? ec.message() : std::string("a file of that name is in the way"));
        }
        return std::nullopt;
    }
    return DataFolder(std::move(root));
}

}  // namespace engine
