/*
 * Finds packaged files by relative path under an ordered list of root folders. The list starts
 * empty, so lookups find nothing until `SetRoots` has filled it. `Read` goes through `Locate`,
 * while `List` walks every root and merges what they hold.
 */
#include "engine/system/resources.h"

#include <algorithm>
#include <set>

#include "engine/system/files.h"

namespace Zorvane::Resources {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> searched;

}  // namespace

void SetRoots(std::vector<fs::path> roots) { searched = std::move(roots); }

std::optional<fs::path> Locate(std::string_view path) {
    const fs::path relative(path);
    // Joining an absolute path to a root would discard the root. The dots are compared with whole
    // components: "a/../b" is refused, "a..b" is not.
    if (relative.is_absolute() || std::ranges::count(relative, fs::path("..")) > 0) return std::nullopt;
    std::error_code ignored;
    for (const fs::path& root : searched) {
        if (fs::is_regular_file(root / relative, ignored)) return root / relative;
    }
    return std::nullopt;
}

std::optional<std::string> Read(std::string_view path) {
    const auto file = Locate(path);
    return file ? ReadFile(*file) : std::nullopt;
}

std::vector<std::string> List(std::string_view folder, std::string_view suffix) {
    // A file found under two roots has the same relative path in both, so the set lists it once.
    std::set<std::string> paths;
    // A root without the folder gives an empty walk instead of an exception.
    std::error_code missingFolder;
    for (const fs::path& root : searched) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missingFolder)) {
            std::string path = entry.path().lexically_relative(root).generic_string();
            if (entry.is_regular_file() && path.ends_with(suffix)) paths.insert(std::move(path));
        }
    }
    return {paths.begin(), paths.end()};
}

}  // namespace Zorvane::Resources
