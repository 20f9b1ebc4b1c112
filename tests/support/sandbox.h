#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/object.h"

namespace Zorvane {

// A folder that exists for as long as this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();

    void Write(const std::filesystem::path& file, std::string_view text) const;

    const std::filesystem::path path;
};

// Keeps the log quiet and collects its errors.
class LogCapture : public Object {
public:
    LogCapture();

    // The errors since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

private:
    std::vector<std::string> errors;
};

}  // namespace Zorvane
