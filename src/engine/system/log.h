#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/base/event.h"

// Goes to standard error. Main thread only: a worker hands its failure back instead of logging it.
namespace Zorvane::Log {

enum class Level { Info, Warning, Error, Silent };

// Raised for every line, printed or not.
inline Event<Level, std::string_view> onLine;

void Write(Level level, std::string_view message);
// Lines below this level are not printed.
void SetThreshold(Level level);
// Since the engine started.
int ErrorCount();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Zorvane::Log
