/*
 * Creates a uniquely named folder under the system's temporary directory and deletes it with its
 * contents when the object goes.
 */
#include "tests/support/ScratchDir.hpp"

#include <stdlib.h>

#include <algorithm>
#include <system_error>

namespace testsupport {

ScratchDir::ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zavrok-test-XXXXXX").string();
    // mkdtemp replaces the X's in the string's own buffer. If it fails, `root_` stays empty and
    // the destructor removes nothing.
    if (::mkdtemp(pattern.data())) root_ = pattern;
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    // The error code keeps a failed removal from throwing out of the destructor.
    if (!root_.empty()) std::filesystem::remove_all(root_, ec);
}

bool ScratchDir::Empty() const {
    return std::filesystem::is_empty(root_);
}

std::vector<std::string> ScratchDir::Entries(const std::filesystem::path& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.empty() ? root_ : folder))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace testsupport
