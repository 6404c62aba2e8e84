/*
 * Creates a uniquely named folder in the system's temporary directory on construction and deletes
 * it with everything in it on destruction.
 */
#pragma once
// TempDir: a fresh folder per test, removed afterwards, so no run touches the user's data folder.

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace app::test {

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zavrok-app-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer that ends
        // in a zero.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (::mkdtemp(name.data())) root_ = name.data();
    }
    ~TempDir() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        if (!root_.empty()) std::filesystem::remove_all(root_, ec);
    }
    // A copy would delete the folder while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return root_ / name; }
    bool Empty() const { return std::filesystem::is_empty(root_); }

private:
    std::filesystem::path root_;
};

}  // namespace app::test
