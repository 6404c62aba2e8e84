#pragma once
// What every benchmark program sets up the same way: a throw-away data folder and the source tree's assets.

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace bench {

/// A data folder of the run's own, removed at the end, so a benchmark never writes into the user's saves.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zavrok-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) root_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!root_.empty()) std::filesystem::remove_all(root_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path root_;
};

/// The source tree's assets: the build's definition, then $ZAVROK_ASSETS, then build/bench/../../assets.
inline std::filesystem::path SourceAssets() {
#ifdef ZAVROK_SOURCE_DIR
    return std::filesystem::path(ZAVROK_SOURCE_DIR) / "assets";
#else
    if (const char* env = std::getenv("ZAVROK_ASSETS"); env && *env) return env;
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "assets";
    return (exe.parent_path() / ".." / ".." / "assets").lexically_normal();
#endif
}

}  // namespace bench
