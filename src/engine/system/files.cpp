#include "engine/system/files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <random>
#include <stdexcept>
#include <thread>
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

constexpr mode_t kOwnerAlone = S_IRUSR | S_IWUSR;

std::atomic<void (*)(const fs::path&)> readStall = nullptr;
std::atomic<std::error_code (*)(const fs::path&)> writeFailure = nullptr;

// The lock of the data folder that the running game plays on, which every write in that folder asks first.
std::mutex heldMutex;
FolderLock* held = nullptr;

// Never a success, whatever the C library left in errno.
std::error_code LastError() { return {errno != 0 ? errno : EIO, std::generic_category()}; }

class FileCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "file"; }
    std::string message(int error) const override {
        switch (static_cast<FileError>(error)) {
            case FileError::link: return "a link";
            case FileError::folder: return "a folder";
            case FileError::pipe: return "a pipe";
            case FileError::socket: return "a socket";
            case FileError::device: return "a device";
            case FileError::foreign: return "another user's file";
            case FileError::taken_over: return "another game holds the data folder";
        }
        return "unknown";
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

// The one rule for what may stand in a game file's place: a regular file, and one of no other name once it is written
// to in place. Anything else is damage, named for what it is.
std::error_code Damage(const struct stat& status, bool writes) {
    switch (status.st_mode & S_IFMT) {
        case S_IFREG: return writes && status.st_nlink > 1 ? FileError::link : std::error_code();
        case S_IFLNK: return FileError::link;
        case S_IFDIR: return FileError::folder;
        case S_IFIFO: return FileError::pipe;
        case S_IFSOCK: return FileError::socket;
        default: return FileError::device;
    }
}

bool IsOwn(const struct stat& status) { return status.st_uid == ::geteuid(); }

// What an open that failed with `failure` found in the file's place: damage, or the failure as it was. Ownership
// matters only where it keeps the game out: a file of another user that it may read serves to read.
std::error_code JudgeFailure(const fs::path& path, bool writes, std::error_code failure) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return failure;
    if (const std::error_code damage = Damage(status, writes)) return damage;
    const bool denied = failure == std::errc::permission_denied || failure == std::errc::operation_not_permitted;
    return denied && !IsOwn(status) ? FileError::foreign : failure;
}

// A file of this user's own that a mask or a hand left it unable to write: it is its owner's to read and write again.
bool MadeWritable(const fs::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1 && IsOwn(status) &&
           ::chmod(path.c_str(), kOwnerAlone) == 0;
}

// A folder deleted while the game runs is made again, so that what is written from then on is kept. A failure shows
// in the open that follows.
void RemakeFolderOf(const fs::path& path) {
    try {
        if (path.has_parent_path()) CreateFolder(path.parent_path());
    } catch (const fs::filesystem_error&) {
    }
}

// Locks the file for this process alone, without waiting for another that holds it.
std::error_code Lock(int file) {
    int locked = -1;
    while ((locked = ::flock(file, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    return locked == 0 ? std::error_code() : LastError();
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

bool IsDamage(const std::error_code& error) {
    return error.category() == make_error_code(FileError::link).category() && error != FileError::taken_over;
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    std::string content = ReadFile(path, error);
    if (error) return std::nullopt;
    return content;
}

std::string ReadFile(const fs::path& path, std::error_code& error, size_t limit) {
    StallBeforeReading(path);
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
    const bool writes = (flags & O_ACCMODE) != O_RDONLY || (flags & O_CREAT) != 0;
    // Looked at before it is opened, since opening a device or a pipe may do something of its own.
    if (struct stat named{}; ::lstat(path.c_str(), &named) == 0 && (error = Damage(named, writes))) return -1;
    // The mode is given anew once the file is open, whatever the mask takes away from it here.
    const auto open = [&] {
        return ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW, kOwnerAlone);
    };
    int opened = open();
    if (opened < 0 && errno == ENOENT && (flags & O_CREAT) != 0) {
        RemakeFolderOf(path);
        opened = open();
    }
    if (opened < 0 && errno == EACCES && writes && MadeWritable(path)) opened = open();
    Descriptor file(opened);
    struct stat status {};
    if (file.Get() < 0) {
        error = JudgeFailure(path, writes, LastError());
        return -1;
    }
    if (::fstat(file.Get(), &status) != 0) {
        error = LastError();
        return -1;
    }
    if ((error = Damage(status, writes))) return -1;  // put there since it was looked at
    // What a mask or an older build left otherwise becomes its owner's alone, to read and write, once this one may
    // write to it.
    if (writes && IsOwn(status) && (status.st_mode & 07777) != kOwnerAlone) ::fchmod(file.Get(), kOwnerAlone);
    ::fcntl(file.Get(), F_SETFL, ::fcntl(file.Get(), F_GETFL) & ~O_NONBLOCK);
    return file.Release();
}

int OpenOwnFile(const fs::path& path, int flags, std::error_code& error) {
    if (!MayWrite(path)) {
        error = FileError::taken_over;
        return -1;
    }
    const int file = OpenRegularFile(path, flags | O_CREAT, error);
    if (!IsDamage(error) || !SetAside(path, error)) return file;
    return OpenRegularFile(path, flags | O_CREAT, error);
}

bool SetAsideDamage(const fs::path& path) {
    std::error_code error;
    const Descriptor file(OpenRegularFile(path, O_RDWR, error));
    return IsDamage(error) && SetAside(path, error);
}

bool StillNames(const fs::path& path, int file) {
    struct stat named {};
    struct stat opened {};
    return ::lstat(path.c_str(), &named) == 0 && ::fstat(file, &opened) == 0 && named.st_dev == opened.st_dev &&
           named.st_ino == opened.st_ino;
}

std::error_code WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    if (!MayWrite(path)) return FileError::taken_over;
    if (const auto failure = writeFailure.load()) {
        if (const std::error_code error = failure(path)) return error;
    }
    fs::path temporary;
    int created = -1;
    bool remade = false;
    for (int attempt = 0; attempt < 8 && created < 0; ++attempt) {
        temporary = UnfinishedName(path);
        created = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kOwnerAlone);
        if (created < 0 && errno == ENOENT && !std::exchange(remade, true)) {
            RemakeFolderOf(path);
            continue;
        }
        if (created < 0 && errno != EEXIST) return LastError();
    }
    if (created < 0) return LastError();
    Descriptor file(created);
    std::error_code error = ::fchmod(file.Get(), kOwnerAlone) == 0 ? WriteAll(file.Get(), bytes) : LastError();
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

bool SetAside(const fs::path& path, const std::error_code& damage) {
    const std::string name = path.filename().string();
    if (!SetAside(path)) {
        Log::Error("{} is {}, and cannot be moved away", name, damage.message());
        return false;
    }
    Log::Error("{} was {}, so it is kept under another name and a new file is made", name, damage.message());
    return true;
}

FolderLock::FolderLock(const fs::path& folder) : folder(folder) {
    CreateFolder(folder);
    std::error_code error;
    file = OpenOwnFile(folder / "lock", O_RDONLY, error);
    if (file >= 0) error = Lock(file);
    if (error == std::errc::operation_would_block) {
        ::close(file);
        throw std::runtime_error(fmt::format("{} is in use by another running game", folder.string()));
    }
    if (error) {
        // As on a disk that knows no locks, the game is still played.
        Log::Warning("Cannot lock the data folder {}, so it is played on unguarded: {}", folder.string(),
                     error.message());
        if (file >= 0) ::close(std::exchange(file, -1));
    }
    const std::scoped_lock registered(heldMutex);
    held = this;
}

FolderLock::~FolderLock() {
    {
        const std::scoped_lock registered(heldMutex);
        if (held == this) held = nullptr;
    }
    if (file >= 0) ::close(file);
}

bool FolderLock::Holds() {
    if (!lost && file >= 0 && !StillNames(folder / "lock", file)) TakeAgain();
    // A worker may be the first to find out, and only the main thread logs.
    if (!notice.empty() && std::this_thread::get_id() == owner) {
        Log::Write(noticeIsError ? Log::Level::Error : Log::Level::Warning, std::exchange(notice, {}));
    }
    return !lost;
}

void FolderLock::TakeAgain() {
    ::close(std::exchange(file, -1));
    const fs::path path = folder / "lock";
    try {
        CreateFolder(folder);
    } catch (const fs::filesystem_error&) {
    }
    // Only a lock that this game makes is its own: one that another made stands for a game that may have played here.
    const int made = ::open(path.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kOwnerAlone);
    std::error_code failure = made < 0 ? LastError() : std::error_code();
    if (made >= 0) {
        ::fchmod(made, kOwnerAlone);
        if (!(failure = Lock(made))) {
            file = made;
            return;
        }
        ::close(made);
    }
    if (failure != std::errc::file_exists && failure != std::errc::operation_would_block) {
        notice = fmt::format("Cannot lock the data folder {} again, so it is played on unguarded: {}", folder.string(),
                             failure.message());
        return;
    }
    lost = noticeIsError = true;
    notice = fmt::format(
        "Another game has taken the data folder {} since its lock was deleted, so this one saves "
        "nothing more",
        folder.string());
}

bool MayWrite(const fs::path& path) {
    const std::scoped_lock registered(heldMutex);
    const auto folderOf = [](const fs::path& folder) { return (folder / "").lexically_normal(); };
    return !held || folderOf(path.parent_path()) != folderOf(held->folder) || held->Holds();
}

void SetReadStall(void (*stall)(const fs::path& path)) { readStall = stall; }
void SetWriteFailure(std::error_code (*failure)(const fs::path& path)) { writeFailure = failure; }

void StallBeforeReading(const fs::path& path) {
    if (const auto stall = readStall.load()) stall(path);
}

TemporaryFolder::TemporaryFolder() : path(MakeUniqueFolder()) {}

TemporaryFolder::~TemporaryFolder() { std::filesystem::remove_all(path); }

void TemporaryFolder::Write(const std::filesystem::path& file, std::string_view text) const {
    std::filesystem::create_directories((path / file).parent_path());
    std::ofstream(path / file, std::ios::binary) << text;
}

}  // namespace Zorvane
