#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Zorvane::Platform {

// Named events as JSON lines in the data folder. A full file becomes "<name>.1.jsonl", in place of the one before.
class Journal {
public:
    explicit Journal(std::string_view name);

    void Write(std::string_view event, const nlohmann::json& parameters);
    void Flush() { file.flush(); }

private:
    std::filesystem::path path;
    std::ofstream file;
};

}  // namespace Zorvane::Platform
