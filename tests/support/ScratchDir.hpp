#pragma once
// ScratchDir: a fresh folder per test, removed afterwards, so no run touches the user's data folder and file
// tests never share state.

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return root_ / name; }
    /// True when nothing was written into the folder.
    bool Empty() const;
    /// Names of the entries directly in `folder` (the root by default), sorted.
    std::vector<std::string> Entries(const std::filesystem::path& folder = {}) const;

private:
    std::filesystem::path root_;
};

}  // namespace testsupport
