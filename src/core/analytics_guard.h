#pragma once

#include <exception>

#include "engine/system/log.h"

namespace Zorvane {

// Logs what the call throws: no analytics library is allowed to stop the start-up.
void TryAnalytics(auto call) {
    try {
        call();
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
    }
}

}  // namespace Zorvane
