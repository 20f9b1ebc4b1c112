#include "platform/embedded/journal.h"

#include <nlohmann/json.hpp>

#include "engine/system/clock.h"
#include "engine/system/device.h"

namespace Zorvane::Platform {
namespace {

constexpr std::streamoff kFullBytes = 1 << 20;

}  // namespace

Journal::Journal(std::string_view name) : path((Device.dataDir / name).concat(".jsonl")) {}

void Journal::Write(std::string_view event, const nlohmann::json& parameters) {
    if (!file.is_open()) file.open(path, std::ios::app | std::ios::ate);
    const nlohmann::json line{{"time", (Clock::UtcTicks() - Clock::kUnixEpochTicks) / Clock::kTicksPerSecond},
                              {"event", event},
                              {"parameters", parameters}};
    file << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (file && file.tellp() < kFullBytes) return;

    const bool full = file.good();
    file = std::ofstream();
    std::error_code ignored;
    if (full) std::filesystem::rename(path, std::filesystem::path(path).replace_extension(".1.jsonl"), ignored);
}

}  // namespace Zorvane::Platform
