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
// a socket. None of these is read, written or waited for, and all stay as they are.
enum class FileError { not_a_regular_file = 1 };
std::error_code make_error_code(FileError error);

// Nothing when the file is missing or cannot be read to its end.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
// The same, with what went wrong: `no_such_file_or_directory` for a file that is not there, and `file_too_large` once
// it holds more than `limit` bytes, of which it reads no further.
std::string ReadFile(const std::filesystem::path& path, std::error_code& error, size_t limit = SIZE_MAX);

// A descriptor for `open(2)` with these flags, once it is known to be a regular file: the open itself never waits, as
// it would for a pipe with nobody at its other end. A file that it creates is its owner's alone. -1 on failure.
int OpenRegularFile(const std::filesystem::path& path, int flags, std::error_code& error);

// Writes "<path>.tmp", flushes it to the disk and renames it: whatever happens, `path` holds the old content or the
// new.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Renames a file to the first free one of "<path>.damaged1", "<path>.damaged2"... so that what could not be read is
// kept for a person to look at. True when it is out of the way, also when there was none.
bool SetAside(const std::filesystem::path& path);

// Stands in for a disk that stalls, in tests: while set, every read calls it first, on the thread that reads.
void SetReadStall(void (*stall)(const std::filesystem::path& path));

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
