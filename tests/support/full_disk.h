#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/system/files.h"

namespace Zorvane {

// A disk that takes no more writes of one file of the data folder once it has taken a number of them. One at a time.
class FullDisk {
public:
    explicit FullDisk(std::string_view name, int passing = 0, std::errc failure = std::errc::no_space_on_device) {
        file = name;
        passes = passing;
        error = std::make_error_code(failure);
        SetWriteFailure(&Fail);
    }
    ~FullDisk() { SetWriteFailure(nullptr); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    static std::error_code Fail(const std::filesystem::path& path) {
        if (path.filename() != file || passes.fetch_sub(1) > 0) return {};
        return error;
    }

    static inline std::string file;
    static inline std::atomic<int> passes;
    static inline std::error_code error;
};

}  // namespace Zorvane
