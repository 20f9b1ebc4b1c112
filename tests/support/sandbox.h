#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/engine.h"
#include "engine/system/files.h"

namespace Zorvane {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;  // and far too slow for a frame's time to mean anything
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer) || __has_feature(thread_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

// Keeps the log quiet and collects its errors.
class LogCapture : public Object {
public:
    LogCapture();

    // The errors since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

private:
    std::vector<std::string> errors;
};

// Ends the run should a launch hang, so that the suite fails instead of waiting for good.
class Watchdog {
public:
    explicit Watchdog(std::string what);

private:
    std::jthread thread;
};

// What saves that were cut short would leave behind in the folder.
std::vector<std::filesystem::path> Unfinished(const std::filesystem::path& folder);

// Noon on a day in June 2030, seed 1, and `content` before tests/content/ and the game's own.
EngineConfig TestConfig(const TemporaryFolder& data, const TemporaryFolder& content);

}  // namespace Zorvane
