#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The read-only files packaged with the game. Paths are relative, with forward slashes; one that tries to leave the
// package finds nothing.
namespace Zorvane::Resources {

// The folders searched, the first match winning.
void SetRoots(std::vector<std::filesystem::path> roots);

std::optional<std::filesystem::path> Locate(std::string_view path);
std::optional<std::string> Read(std::string_view path);
// The files at any depth below `folder` whose names end in `suffix`, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view suffix);

}  // namespace Zorvane::Resources
