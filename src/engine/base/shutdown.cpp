/*
 * Keeps the reset functions in a list built on first use, so static objects can register in any
 * order.
 */
#include "engine/base/shutdown.h"

#include <vector>

namespace Zorvane {
namespace {

std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

}  // namespace

AtShutdown::AtShutdown(void (*reset)()) { Resets().push_back(reset); }

void AtShutdown::RunAll() {
    for (auto reset : Resets()) reset();
}

}  // namespace Zorvane
