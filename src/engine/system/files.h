#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Safe to call from any thread.

namespace Zorvane {

// What a read or an append makes of anything in a file's place that is no regular file: a folder, a pipe, a device or
// a socket. None of these is read, written or waited for, and all stay as they are. A symbolic link is never followed,
// and neither is a file that has other names written to, since either may lead outside the folder.
enum class FileError { not_a_regular_file = 1, link };
std::error_code make_error_code(FileError error);

// Nothing when the file is missing or cannot be read to its end.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
// The same, with what went wrong: `no_such_file_or_directory` for a file that is not there, and `file_too_large` once
// it holds more than `limit` bytes, of which it reads no further.
std::string ReadFile(const std::filesystem::path& path, std::error_code& error, size_t limit = SIZE_MAX);

// A descriptor for `open(2)` with these flags, once it is known to be a regular file: the open itself never waits, as
// it would for a pipe with nobody at its other end, and never follows a link (`FileError::link`). With write access or
// `O_CREAT`, a file of the process's own user becomes its owner's alone, and one with other names is refused as a link.
// `O_CREAT` makes the folders above it again when they are gone. -1 on failure.
int OpenRegularFile(const std::filesystem::path& path, int flags, std::error_code& error);
// The same with `O_CREAT`, for a file that the game keeps: a link in its place is damage, set aside with an error line,
// and a new file made.
int OpenOwnFile(const std::filesystem::path& path, int flags, std::error_code& error);
// Sets aside a link that stands where a file belongs, with an error line. True when there was one.
bool SetAsideLink(const std::filesystem::path& path);
// Whether `path` still names the open file, which is not so once the file or its folder was deleted or replaced.
bool StillNames(const std::filesystem::path& path, int file);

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

// Held for the life of the object, so that no other process plays on the same data folder: the lock file in it is
// locked with `flock`, which the kernel drops with the process, so a crash leaves no lock behind. Throws
// std::runtime_error naming the folder when another process holds it.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int file;
};

// Stands in for a disk that stalls, in tests: while set, every read calls it first, on the thread that reads.
void SetReadStall(void (*stall)(const std::filesystem::path& path));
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
