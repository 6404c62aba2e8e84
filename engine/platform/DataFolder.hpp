#pragma once
// DataFolder: the folder of the game's own files (saves, settings, analytics logs).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The environment values the data folder depends on; empty means unset.
struct DataFolderEnv {
    std::string xdgDataHome;
    std::string home;
    static DataFolderEnv FromProcess();
};

/// The resolved, existing data folder.
class DataFolder {
public:
    static constexpr std::string_view APP_FOLDER = "zavrok";

    /// `explicitDir` (from --data-dir) when given, else $XDG_DATA_HOME/zavrok, else
    /// $HOME/.local/share/zavrok. A relative $XDG_DATA_HOME is ignored, as the XDG rules say. Creates the
    /// folder. None when no folder can be chosen or created; `error` says why.
    static std::optional<DataFolder> Resolve(const std::filesystem::path& explicitDir = {},
                                             const DataFolderEnv& env = DataFolderEnv::FromProcess(),
                                             std::string* error = nullptr);

    const std::filesystem::path& Root() const { return root_; }
    /// The path of a file in the folder, for example Path("GameData.dat").
    std::filesystem::path Path(std::string_view name) const { return root_ / name; }

private:
    explicit DataFolder(std::filesystem::path root) : root_(std::move(root)) {}
    std::filesystem::path root_;
};

}  // namespace engine
