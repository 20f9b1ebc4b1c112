#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Safe to call from any thread.

namespace Zorvane {

// Nothing when the file is missing or cannot be read to its end.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Writes "<path>.tmp", flushes it to the disk and renames it: whatever happens, `path` holds the old content or the
// new.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace Zorvane
