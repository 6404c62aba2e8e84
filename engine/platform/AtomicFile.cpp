#include "engine/platform/AtomicFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

namespace engine {

namespace {

void SetError(std::string* error, std::string_view what, const std::filesystem::path& path, int errnoValue) {
    if (!error) return;
    *error = std::string(what) + " " + path.string() + ": " + std::strerror(errnoValue);
}

// Closes a descriptor on every path out of a function.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Returns false when close itself reports an error: on some file systems that is where a failed
    // write first shows up.
    bool Close() {
        if (fd_ < 0) return true;
        int result = ::close(fd_);
        fd_ = -1;
        return result == 0;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view content) {
    const char* data = content.data();
    size_t left = content.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be opened or synced still holds the new file.
void SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Valid()) ::fsync(dir.Get());
}

}  // namespace

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view content, std::string* error) {
    if (path.filename().empty()) {
        if (error) *error = "no file name in " + path.string();
        return false;
    }
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        if (error) *error = "cannot create folder " + folder.string() + ": " + ec.message();
        return false;
    }

    // mkstemp gives a name no other writer uses, in the same folder so that the rename stays on one file
    // system.
    std::string pattern = (folder / (path.filename().string() + ".tmp-XXXXXX")).string();
    std::vector<char> tempName(pattern.begin(), pattern.end());
    tempName.push_back('\0');
    FileDescriptor fd(::mkstemp(tempName.data()));
    if (!fd.Valid()) {
        SetError(error, "cannot create a temporary file in", folder, errno);
        return false;
    }
    const std::filesystem::path tempPath(tempName.data());
    auto fail = [&](std::string_view what, const std::filesystem::path& subject) {
        int saved = errno;
        fd.Close();
        ::unlink(tempPath.c_str());
        SetError(error, what, subject, saved);
        return false;
    };

    if (!WriteAll(fd.Get(), content)) return fail("cannot write", tempPath);
    if (::fsync(fd.Get()) != 0) return fail("cannot flush", tempPath);
    if (!fd.Close()) return fail("cannot close", tempPath);
    if (::rename(tempPath.c_str(), path.c_str()) != 0) return fail("cannot replace", path);
    SyncFolder(folder);
    return true;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string* error) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.Valid()) {
        SetError(error, "cannot open", path, errno);
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        SetError(error, "cannot stat", path, errno);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        if (error) *error = "not a regular file: " + path.string();
        return std::nullopt;
    }
    std::string content;
    content.reserve(static_cast<size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            SetError(error, "cannot read", path, errno);
            return std::nullopt;
        }
        if (got == 0) break;
        content.append(buffer, static_cast<size_t>(got));
    }
    return content;
}

std::filesystem::path CorruptPath(const std::filesystem::path& path) {
    std::filesystem::path kept = path;
    kept += ".corrupt";
    return kept;
}

bool KeepCorrupt(const std::filesystem::path& path, std::string* error) {
    const std::filesystem::path kept = CorruptPath(path);
    // rename replaces an older .corrupt in one step; the newest bad file is the one worth keeping.
    if (::rename(path.c_str(), kept.c_str()) != 0) {
        SetError(error, "cannot keep", path, errno);
        return false;
    }
    return true;
}

}  // namespace engine
