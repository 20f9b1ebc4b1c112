/*
 * Gives tests a fixed engine configuration, a log that only gathers errors, a limit on how long a
 * step may take and a search for leftover temporary files.
 */
#include "support/sandbox.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <regex>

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

Watchdog::Watchdog(std::string what)
    : thread([what = std::move(what)](std::stop_token done) {
          // 600 waits of 100 ms make the minute. The jthread's destructor requests a stop and
          // joins, so a Watchdog destroyed in time delays its owner by about a tenth of a second
          // at most.
          for (int tenths = 0; tenths < 600; ++tenths) {
              if (done.stop_requested()) return;
              std::this_thread::sleep_for(std::chrono::milliseconds(100));
          }
          std::fprintf(stderr, "%s: still not done after a minute\n", what.c_str());
          // _Exit runs no destructors or exit handlers, which could wait on the very thread that
          // hangs.
          std::_Exit(EXIT_FAILURE);
      }) {}

std::vector<std::filesystem::path> Unfinished(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Matches a name such as save.0123456789abcdef.tmp, with sixteen lowercase hex digits
        // before the extension.
        if (std::regex_match(entry.path().filename().string(), std::regex(R"(.+\.[0-9a-f]{16}\.tmp)")))
            found.push_back(entry.path());
    }
    return found;
}

}  // namespace Zorvane
