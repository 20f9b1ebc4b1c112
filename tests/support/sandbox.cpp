#include "support/sandbox.h"

#include <cstdlib>
#include <fstream>

#include "engine/system/log.h"

namespace Zorvane {
namespace {

std::filesystem::path MakeUniqueFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "zorvane-XXXXXX";
    return mkdtemp(pattern.data());
}

}  // namespace

TemporaryFolder::TemporaryFolder() : path(MakeUniqueFolder()) {}

TemporaryFolder::~TemporaryFolder() { std::filesystem::remove_all(path); }

void TemporaryFolder::Write(const std::filesystem::path& file, std::string_view text) const {
    std::filesystem::create_directories((path / file).parent_path());
    std::ofstream(path / file, std::ios::binary) << text;
}

LogCapture::LogCapture() {
    Log::SetThreshold(Log::Level::Silent);
    Log::onLine.Subscribe(this, [this](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error) errors.emplace_back(message);
    });
}

}  // namespace Zorvane
