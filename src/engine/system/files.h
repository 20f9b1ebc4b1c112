#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Safe to call from any thread.

namespace Zorvane {

// Nothing when the file is missing or cannot be read to its end.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
// The same, with what went wrong: `no_such_file_or_directory` for a file that is not there, and `file_too_large` once
// it holds more than `limit` bytes, of which it reads no further.
std::string ReadFile(const std::filesystem::path& path, std::error_code& error, size_t limit = SIZE_MAX);

// Writes "<path>.tmp", flushes it to the disk and renames it: whatever happens, `path` holds the old content or the
// new.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Renames a file to the first free one of "<path>.damaged1", "<path>.damaged2"... so that what could not be read is
// kept for a person to look at. True when it is out of the way, also when there was none.
bool SetAside(const std::filesystem::path& path);

// A folder that exists for as long as this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();

    void Write(const std::filesystem::path& file, std::string_view text) const;

    const std::filesystem::path path;
};

}  // namespace Zorvane
