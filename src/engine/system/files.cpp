#include "engine/system/files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/system/log.h"

namespace Zorvane {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUnfinishedSuffix = ".tmp";
constexpr size_t kUnfinishedTagLength = 16;

std::atomic<void (*)(const fs::path&)> readStall = nullptr;
std::atomic<std::error_code (*)(const fs::path&)> writeFailure = nullptr;

// Never a success, whatever the C library left in errno.
std::error_code LastError() { return {errno != 0 ? errno : EIO, std::generic_category()}; }

class FileCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "file"; }
    std::string message(int error) const override {
        return static_cast<FileError>(error) == FileError::link ? "a link in the file's place" : "not a regular file";
    }
};

class Descriptor {
public:
    explicit Descriptor(int file) : file(file) {}
    ~Descriptor() {
        if (file >= 0) ::close(file);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return file; }
    int Release() { return std::exchange(file, -1); }
    // The last chance to hear that the data did not reach the disk.
    std::error_code Close() { return ::close(std::exchange(file, -1)) == 0 ? std::error_code() : LastError(); }

private:
    int file;
};

std::error_code WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return LastError();
        bytes.remove_prefix(written);
    }
    return {};
}

// A name that nobody can guess before it is made, so nothing can be waiting under it.
fs::path UnfinishedName(const fs::path& path) {
    std::random_device entropy;
    return fmt::format("{}.{:08x}{:08x}{}", path.string(), entropy(), entropy(), kUnfinishedSuffix);
}

bool IsUnfinishedName(std::string_view name) {
    if (!name.ends_with(kUnfinishedSuffix)) return false;
    name.remove_suffix(kUnfinishedSuffix.size());
    if (name.size() < kUnfinishedTagLength + 2) return false;
    const std::string_view tag = name.substr(name.size() - kUnfinishedTagLength);
    return name[name.size() - kUnfinishedTagLength - 1] == '.' &&
           std::ranges::all_of(tag, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool IsSymbolicLink(const fs::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

// A folder deleted while the game runs is made again, so that what is written from then on is kept. A failure shows
// in the open that follows.
void RemakeFolderOf(const fs::path& path) {
    try {
        if (path.has_parent_path()) CreateFolder(path.parent_path());
    } catch (const fs::filesystem_error&) {
    }
}

fs::path MakeUniqueFolder() {
    std::string pattern = fs::temp_directory_path() / "zorvane-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "cannot make a folder");
    return pattern;
}

}  // namespace

std::error_code make_error_code(FileError error) {
    static const FileCategory category;
    return {static_cast<int>(error), category};
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    std::string content = ReadFile(path, error);
    if (error) return std::nullopt;
    return content;
}

std::string ReadFile(const fs::path& path, std::error_code& error, size_t limit) {
    if (const auto stall = readStall.load()) stall(path);
    const Descriptor file(OpenRegularFile(path, O_RDONLY, error));
    if (file.Get() < 0) return {};
    std::string content;
    char buffer[16384];
    while (true) {
        const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            error = LastError();
            return {};
        }
        if (count == 0) return content;
        if (static_cast<size_t>(count) > limit - content.size()) {
            error = std::make_error_code(std::errc::file_too_large);
            return {};
        }
        content.append(buffer, count);
    }
}

int OpenRegularFile(const fs::path& path, int flags, std::error_code& error) {
    error.clear();
    const auto open = [&] {
        return ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    };
    int opened = open();
    if (opened < 0 && errno == ENOENT && (flags & O_CREAT) != 0) {
        RemakeFolderOf(path);
        opened = open();
    }
    Descriptor file(opened);
    struct stat status {};
    if (file.Get() < 0 && errno == ENXIO) {
        error = FileError::not_a_regular_file;  // a pipe that nobody reads, or a device that is not there
        return -1;
    }
    if (file.Get() < 0 && errno == ELOOP && IsSymbolicLink(path)) {
        error = FileError::link;
        return -1;
    }
    if (file.Get() < 0 || ::fstat(file.Get(), &status) != 0) {
        error = LastError();
        return -1;
    }
    if (!S_ISREG(status.st_mode)) {
        error = FileError::not_a_regular_file;
        return -1;
    }
    const bool writes = (flags & O_ACCMODE) != O_RDONLY || (flags & O_CREAT) != 0;
    if (writes && status.st_nlink > 1) {
        error = FileError::link;  // another name of the same file, which may lie anywhere on the disk
        return -1;
    }
    // What an older build left open to others becomes its owner's alone once this one may write to it.
    if (writes && status.st_uid == ::geteuid() && (status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        ::fchmod(file.Get(), status.st_mode & S_IRWXU);
    ::fcntl(file.Get(), F_SETFL, ::fcntl(file.Get(), F_GETFL) & ~O_NONBLOCK);
    return file.Release();
}

int OpenOwnFile(const fs::path& path, int flags, std::error_code& error) {
    const int file = OpenRegularFile(path, flags | O_CREAT, error);
    if (error != FileError::link || !SetAsideLink(path)) return file;
    return OpenRegularFile(path, flags | O_CREAT, error);
}

bool SetAsideLink(const fs::path& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !(S_ISLNK(status.st_mode) || status.st_nlink > 1)) return false;
    if (!SetAside(path)) {
        Log::Error("{} is a link, and cannot be moved away", path.filename().string());
        return false;
    }
    Log::Error("{} was a link, so it is kept under another name and a new file is made", path.filename().string());
    return true;
}

bool StillNames(const fs::path& path, int file) {
    struct stat named {};
    struct stat opened {};
    return ::lstat(path.c_str(), &named) == 0 && ::fstat(file, &opened) == 0 && named.st_dev == opened.st_dev &&
           named.st_ino == opened.st_ino;
}

std::error_code WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    if (const auto failure = writeFailure.load()) {
        if (const std::error_code error = failure(path)) return error;
    }
    fs::path temporary;
    int created = -1;
    bool remade = false;
    for (int attempt = 0; attempt < 8 && created < 0; ++attempt) {
        temporary = UnfinishedName(path);
        created = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (created < 0 && errno == ENOENT && !std::exchange(remade, true)) {
            RemakeFolderOf(path);
            continue;
        }
        if (created < 0 && errno != EEXIST) return LastError();
    }
    if (created < 0) return LastError();
    Descriptor file(created);
    std::error_code error = ::fchmod(file.Get(), S_IRUSR | S_IWUSR) == 0 ? WriteAll(file.Get(), bytes) : LastError();
    if (!error && ::fsync(file.Get()) != 0) error = LastError();
    if (const std::error_code closed = file.Close(); !error) error = closed;
    if (!error) fs::rename(temporary, path, error);
    if (error) ::unlink(temporary.c_str());
    return error;
}

void RemoveUnfinishedWrites(const fs::path& folder) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (IsUnfinishedName(entry.path().filename().native())) ::unlink(entry.path().c_str());
    }
}

void CreateFolder(const fs::path& folder) {
    fs::path made;
    for (const fs::path& part : folder) {
        made /= part;
        std::error_code error;
        if (fs::is_directory(made, error)) continue;
        if (::mkdir(made.c_str(), S_IRWXU) == 0) {
            ::chmod(made.c_str(), S_IRWXU);  // whatever the mask took away
            continue;
        }
        const std::error_code failure = LastError();
        if (failure != std::errc::file_exists || !fs::is_directory(made, error))
            throw fs::filesystem_error("cannot make the folder", made, failure);
    }
}

bool SetAside(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path spare;
    // A link under a spare's name counts as taken, even one that leads nowhere.
    for (int number = 1; number == 1 || std::filesystem::exists(std::filesystem::symlink_status(spare, error));
         ++number) {
        spare = path.string() + ".damaged" + std::to_string(number);
    }
    std::filesystem::rename(path, spare, error);
    return !error || error == std::errc::no_such_file_or_directory;
}

FolderLock::FolderLock(const fs::path& folder) {
    CreateFolder(folder);
    std::error_code error;
    file = OpenOwnFile(folder / "lock", O_RDWR, error);
    if (file < 0)
        throw std::runtime_error(fmt::format("Cannot lock the data folder {}: {}", folder.string(), error.message()));
    int locked = -1;
    while ((locked = ::flock(file, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (locked == 0) return;
    const std::error_code failure = LastError();
    if (failure == std::errc::operation_would_block) {
        ::close(file);
        throw std::runtime_error(fmt::format("{} is in use by another running game", folder.string()));
    }
    // A disk that knows no locks is still played on.
    Log::Warning("Cannot lock the data folder {}: {}", folder.string(), failure.message());
}

FolderLock::~FolderLock() { ::close(file); }

void SetReadStall(void (*stall)(const fs::path& path)) { readStall = stall; }
void SetWriteFailure(std::error_code (*failure)(const fs::path& path)) { writeFailure = failure; }

TemporaryFolder::TemporaryFolder() : path(MakeUniqueFolder()) {}

TemporaryFolder::~TemporaryFolder() { std::filesystem::remove_all(path); }

void TemporaryFolder::Write(const std::filesystem::path& file, std::string_view text) const {
    std::filesystem::create_directories((path / file).parent_path());
    std::ofstream(path / file, std::ios::binary) << text;
}

}  // namespace Zorvane
