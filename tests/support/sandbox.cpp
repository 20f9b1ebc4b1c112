#include "support/sandbox.h"

#include "engine/system/build_info.h"
#include "engine/system/clock.h"
#include "engine/system/log.h"

namespace Zorvane {

EngineConfig TestConfig(const TemporaryFolder& data, const TemporaryFolder& content) {
    return {.device = {.dataDir = data.path},
            .extraContent = {content.path, BuildInfo::SourceDir() / "tests/content"},
            .seed = 1,
            .utcTicks = Clock::kUnixEpochTicks + 1'907'755'200 * Clock::kTicksPerSecond};
}

LogCapture::LogCapture() {
    Log::SetThreshold(Log::Level::Silent);
    Log::onLine.Subscribe(this, [this](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error) errors.emplace_back(message);
    });
}

}  // namespace Zorvane
