#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

// Safe to call from any thread.

namespace Zorvane {

// What the file layer makes of whatever stands in a game file's place and is no file of the game's: a link, a folder,
// a pipe, a socket or a device, a file of other names once it is written to in place (they may lie anywhere on the
// disk), or another user's file that this one may not open as it needs. None of these is followed, read, written or
// waited for; each is damage (`IsDamage`), which the game sets aside and makes anew. `taken_over` is no damage: another
// running game holds the data folder, so this one writes nothing more to it.
enum class FileError { link = 1, folder, pipe, socket, device, foreign, taken_over };
std::error_code make_error_code(FileError error);
bool IsDamage(const std::error_code& error);

// Nothing when the file is missing or cannot be read to its end.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
// The same, with what went wrong: `no_such_file_or_directory` for a file that is not there, and `file_too_large` once
// it holds more than `limit` bytes, of which it reads no further.
std::string ReadFile(const std::filesystem::path& path, std::error_code& error, size_t limit = SIZE_MAX);

// A descriptor for `open(2)` with these flags, once it is known to be a regular file: the open itself never waits, as
// it would for a pipe with nobody at its other end, and follows no link. With write access or `O_CREAT`, a file of the
// process's own user becomes its owner's alone, to read and to write, whatever the mask it was made under. `O_CREAT`
// makes the folders above it again when they are gone. -1 on failure, with the damage in `error` when it was that.
int OpenRegularFile(const std::filesystem::path& path, int flags, std::error_code& error);
// The same with `O_CREAT`, for a file that the game keeps: damage in its place is set aside with an error line, and a
// new file made. `FileError::taken_over` once another game holds the folder.
int OpenOwnFile(const std::filesystem::path& path, int flags, std::error_code& error);
// Sets aside whatever damage stands where a file that is written in place belongs, with an error line that says what it
// was. True when there was any, and it is out of the way.
bool SetAsideDamage(const std::filesystem::path& path);
// Whether `path` still names the open file, which is not so once the file or its folder was deleted or replaced.
bool StillNames(const std::filesystem::path& path, int file);
// Whether the game may still write `path`: not in a data folder that another running game took over (`FolderLock`).
bool MayWrite(const std::filesystem::path& path);

// Writes a new file beside `path` under a name of its own, flushes it to the disk and renames it over `path`: whatever
// happens, `path` holds the old content or the new, and the new is its owner's alone. Nothing already there is opened,
// so a link in the folder cannot lead the write elsewhere. A folder deleted since is made again.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);
// Deletes what writes that were cut short left in the folder, and nothing else. Only while none is under way in it.
void RemoveUnfinishedWrites(const std::filesystem::path& folder);

// Makes the folder, and those missing above it, for their owner alone. One that exists keeps its mode.
void CreateFolder(const std::filesystem::path& folder);

// Renames a file to the first free one of "<path>.damaged1", "<path>.damaged2"... so that what could not be read is
// kept for a person to look at. True when it is out of the way, also when there was none.
bool SetAside(const std::filesystem::path& path);
// The same for damage that a reader found, with an error line naming what it was.
bool SetAside(const std::filesystem::path& path, const std::error_code& damage);

// Held for the life of the object, so that no other process plays on the same data folder: the lock file in it is
// locked with `flock`, which the kernel drops with the process, so a crash leaves no lock behind. The file is only ever
// read, so one that this user may not write serves; damage in its place is set aside. Throws std::runtime_error naming
// the folder when another process holds it. Where no lock can be had, as on a disk that knows none, it warns and the
// game plays on.
//
// A folder deleted while the game runs, or a lock replaced, is locked again before the next write in it. Should another
// game have made the lock since, it may have played there, and what this one holds would be older than what is on the
// disk: from then on `MayWrite` refuses every file in the folder.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    friend bool MayWrite(const std::filesystem::path& path);

    // Whether this game may still write in the folder, locking it again first when it was deleted since. False from
    // the moment another game has made its lock, for good. Only through `MayWrite`, which keeps the threads apart.
    bool Holds();
    void TakeAgain();

    const std::filesystem::path folder;
    const std::thread::id owner = std::this_thread::get_id();
    int file = -1;  // none when no lock could be had
    bool lost = false;
    std::string notice;  // for the main thread to log
    bool noticeIsError = false;
};

// Stands in for a disk that stalls, in tests: while set, every read calls it first, on the thread that reads.
void SetReadStall(void (*stall)(const std::filesystem::path& path));
// What a read does first, for those that read through a library of their own.
void StallBeforeReading(const std::filesystem::path& path);

// Stands in for a disk that is full or refuses, in tests: while set, every `WriteFileAtomically` asks it first, on the
// thread that writes, and fails with what it returns, unless that is no error.
void SetWriteFailure(std::error_code (*failure)(const std::filesystem::path& path));

// A folder that exists for as long as this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();

    void Write(const std::filesystem::path& file, std::string_view text) const;

    const std::filesystem::path path;
};

}  // namespace Zorvane

template <>
struct std::is_error_code_enum<Zorvane::FileError> : std::true_type {};
