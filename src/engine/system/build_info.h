#pragma once

#include <filesystem>
#include <string_view>

namespace Zorvane::BuildInfo {

std::string_view Version();
// The checkout that this program was built from, and the folder it was built into.
std::filesystem::path SourceDir();
std::filesystem::path BuildDir();

}  // namespace Zorvane::BuildInfo
