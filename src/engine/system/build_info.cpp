/*
 * Hands out the version and the directories that macros fix at compile time.
 */
#include "engine/system/build_info.h"

namespace Zorvane::BuildInfo {

std::string_view Version() { return ZORVANE_VERSION; }
std::filesystem::path SourceDir() { return ZORVANE_SOURCE_DIR; }
std::filesystem::path BuildDir() { return ZORVANE_BUILD_DIR; }

}  // namespace Zorvane::BuildInfo
