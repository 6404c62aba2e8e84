/*
 * Appends records by opening the file anew for each line and closing it again, so no descriptor is
 * held between calls. Append and CanWrite both go through Open, which refuses anything but a
 * regular file. Only Append reports failures and changes failing_.
 */
#include "sdk/core/JsonLinesFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/platform/Log.hpp"

namespace sdk {

JsonLinesFile::JsonLinesFile(std::filesystem::path path, std::string tag)
    : path_(std::move(path)), tag_(std::move(tag)) {}

int JsonLinesFile::Open(std::string* error) {
    std::error_code ec;
    // The outcome in ec is not looked at: if the folder could not be made, the open below fails
    // and its errno gives the reason.
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
    // O_NONBLOCK: a FIFO in the file's place would otherwise hold the open until a reader comes. O_NOFOLLOW:
    // a link in its place could send the lines into any file the game may write.
    const int fd =
        ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0644);
    if (fd < 0) {
        *error = errno == ELOOP ? "it is a symbolic link" : std::strerror(errno);
        return fd;
    }
    struct stat info {};
    // O_NONBLOCK does not stop a FIFO that already has a reader from opening, so the type is
    // checked too, on the descriptor itself rather than the path.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        *error = "not a regular file";
        ::close(fd);
        return -1;
    }
    return fd;
}

void JsonLinesFile::Fail(const std::string& error) {
    if (!failing_)
        engine::Log::Warning(tag_ + " Cannot append to " + path_.filename().string() + ": " + error);
    failing_ = true;
}

bool JsonLinesFile::CanWrite() {
    std::string error;
    const int fd = Open(&error);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

bool JsonLinesFile::Append(std::string_view line) {
    std::string error;
    const int fd = Open(&error);
    if (fd < 0) {
        Fail(error);
        return false;
    }
    std::string text;
    text.reserve(line.size() + 1);
    text.append(line);
    text.push_back('\n');
    size_t written = 0;
    // write may take only part: if 60 of 100 bytes go out, the next round sends the remaining 40.
    // An interrupted call is simply repeated.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? std::strerror(errno) : "nothing written";
            break;
        }
        written += static_cast<size_t>(n);
    }
    ::close(fd);
    if (written < text.size()) {
        Fail(error);
        return false;
    }
    failing_ = false;
    return true;
}

}  // namespace sdk
