#include "engine/platform/AtomicFile.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <vector>

#include <fmt/format.h>

namespace engine {

namespace {

// Later files of one second get a serial; past this many something else is wrong with the folder.
constexpr int MAX_SERIAL = 1000;

// A temporary is the target's name, this mark and mkstemp's six letters or digits.
constexpr std::string_view TEMPORARY_MARK = ".tmp-";
constexpr std::size_t TEMPORARY_LETTERS = 6;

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

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// Makes a rename or a new file itself durable; a folder that cannot be opened or synced still holds it.
void SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Valid()) ::fsync(dir.Get());
}

// rename that fails with EEXIST instead of replacing the target. Where the file system cannot do that in one
// step, a test for the target first: nothing else of ours writes kept files.
int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    struct stat info {};
    if (::lstat(to.c_str(), &info) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from.c_str(), to.c_str());
}

}  // namespace

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view content, std::string* error) {
    if (path.filename().empty()) {
        if (error) *error = "no file name in " + path.string();
        return false;
    }
    const std::filesystem::path folder = FolderOf(path);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        if (error) *error = "cannot create folder " + folder.string() + ": " + ec.message();
        return false;
    }

    // mkstemp gives a name no other writer uses, in the same folder so that the rename stays on one file
    // system.
    std::string pattern =
        (folder / (path.filename().string() + std::string(TEMPORARY_MARK) + "XXXXXX")).string();
    std::vector<char> tempName(pattern.begin(), pattern.end());
    tempName.push_back('\0');
    FileDescriptor fd(::mkstemp(tempName.data()));
    if (!fd.Valid()) {
        SetError(error, "cannot create a temporary file in", folder, errno);
        return false;
    }
    // Held until the descriptor closes: a sweep of left temporaries (another process starting) passes it by.
    ::flock(fd.Get(), LOCK_EX);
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

FileRead ReadRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    FileRead result;
    auto failed = [&](std::string_view what, int errnoValue) {
        result.status = ReadStatus::Failed;
        SetError(&result.error, what, path, errnoValue);
        return result;
    };
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer for ever.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.Valid()) {
        if (errno == ENOENT) {
            result.status = ReadStatus::Missing;
            SetError(&result.error, "no file", path, ENOENT);
            return result;
        }
        return failed("cannot open", errno);
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) return failed("cannot stat", errno);
    if (!S_ISREG(info.st_mode)) {
        result.status = ReadStatus::Failed;
        result.error = "not a regular file: " + path.string();
        return result;
    }
    auto tooLarge = [&] {
        result.status = ReadStatus::TooLarge;
        result.content.clear();
        result.error = fmt::format("{} is larger than the {} bytes it may hold", path.string(), maxBytes);
        return result;
    };
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return tooLarge();
    result.content.reserve(static_cast<size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            result.content.clear();
            return failed("cannot read", errno);
        }
        if (got == 0) break;
        result.content.append(buffer, static_cast<size_t>(got));
        // A file that grows while it is read is held to the same limit.
        if (result.content.size() > maxBytes) return tooLarge();
    }
    result.status = ReadStatus::Read;
    return result;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string* error) {
    FileRead read = ReadRegularFile(path);
    if (read.status == ReadStatus::Read) return std::move(read.content);
    if (error) *error = std::move(read.error);
    return std::nullopt;
}

std::vector<std::filesystem::path> RemoveLeftTemporaries(const std::filesystem::path& path) {
    const std::string prefix = path.filename().string() + std::string(TEMPORARY_MARK);
    std::vector<std::filesystem::path> candidates;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(FolderOf(path), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() == prefix.size() + TEMPORARY_LETTERS && name.compare(0, prefix.size(), prefix) == 0 &&
            std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                        [](unsigned char c) { return std::isalnum(c) != 0; }))
            candidates.push_back(entry.path());
    }
    std::vector<std::filesystem::path> removed;
    for (const std::filesystem::path& candidate : candidates) {
        FileDescriptor fd(::open(candidate.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
        struct stat info {};
        if (!fd.Valid() || ::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) continue;  // a live write holds it
        if (::unlink(candidate.c_str()) == 0) removed.push_back(candidate);
    }
    return removed;
}

std::filesystem::path CorruptPath(const std::filesystem::path& path, DateTime stamp, int serial) {
    std::string suffix = fmt::format(".corrupt-{:04}{:02}{:02}-{:02}{:02}{:02}", stamp.Year(), stamp.Month(),
                                     stamp.Day(), stamp.Hour(), stamp.Minute(), stamp.Second());
    if (serial > 1) suffix += fmt::format("-{}", serial);
    std::filesystem::path kept = path;
    kept += suffix;
    return kept;
}

std::optional<std::filesystem::path> KeepCorrupt(const std::filesystem::path& path, DateTime stamp,
                                                 std::string* error) {
    for (int serial = 1; serial <= MAX_SERIAL; ++serial) {
        const std::filesystem::path kept = CorruptPath(path, stamp, serial);
        if (RenameNoReplace(path, kept) == 0) {
            SyncFolder(FolderOf(path));
            return kept;
        }
        if (errno != EEXIST) {
            SetError(error, "cannot keep", path, errno);
            return std::nullopt;
        }
    }
    if (error) *error = "cannot keep " + path.string() + ": too many kept files of this second";
    return std::nullopt;
}

std::optional<std::filesystem::path> KeepCopy(const std::filesystem::path& path, std::string_view content,
                                              DateTime stamp, std::string* error) {
    for (int serial = 1; serial <= MAX_SERIAL; ++serial) {
        const std::filesystem::path kept = CorruptPath(path, stamp, serial);
        // O_EXCL: an older kept file is never written over.
        FileDescriptor fd(::open(kept.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (!fd.Valid()) {
            if (errno == EEXIST) continue;
            SetError(error, "cannot create", kept, errno);
            return std::nullopt;
        }
        if (!WriteAll(fd.Get(), content) || ::fsync(fd.Get()) != 0 || !fd.Close()) {
            const int saved = errno;
            fd.Close();
            ::unlink(kept.c_str());
            SetError(error, "cannot write", kept, saved);
            return std::nullopt;
        }
        SyncFolder(FolderOf(path));
        return kept;
    }
    if (error) *error = "cannot keep a copy of " + path.string() + ": too many kept files of this second";
    return std::nullopt;
}

}  // namespace engine
