/*
 * Prints lines to standard error through one spdlog logger, keeps a count of errors and raises
 * each line on `onLine`, whatever the threshold.
 */
#include "engine/system/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "engine/base/shutdown.h"

namespace Zorvane::Log {
namespace {

Level threshold = Level::Info;
int errors = 0;

const AtShutdown forgetErrors([] { errors = 0; });

spdlog::logger& Logger() {
    static spdlog::logger logger = [] {
        spdlog::logger made("zorvane", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
        made.set_pattern("%T.%e %^%l%$ %v");
        return made;
    }();
    return logger;
}

}  // namespace

void Write(Level level, std::string_view message) {
    // Indexed by `Level`, so the order follows the enum; `Silent` has no entry and cannot be a
    // message's level.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    // Counted before the threshold is looked at, so errors hidden by `Silent` still show in
    // `ErrorCount`.
    if (level == Level::Error) ++errors;
    if (level >= threshold) Logger().log(kLevels[static_cast<int>(level)], message);
    onLine.Raise(level, message);
}

void SetThreshold(Level level) { threshold = level; }
int ErrorCount() { return errors; }

}  // namespace Zorvane::Log
