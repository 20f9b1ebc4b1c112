/*
 * Gives each declared layer name its place in one list as index, starting with "Default" at 0.
 */
#include "engine/scene/layers.h"

#include <algorithm>

#include "engine/base/parse.h"
#include "engine/base/shutdown.h"

namespace Zorvane {
namespace {

// LayerMask has one bit per layer in its 32 bits.
constexpr size_t kMaxLayers = 32;

std::vector<std::string> declared{"Default"};

const AtShutdown forgetLayers([] { declared.resize(1); });

}  // namespace

Layer Layer::Named(std::string_view name) {
    const auto found = std::ranges::find(declared, name);
    if (found == declared.end()) ThrowExpected("a declared layer", name);
    return {static_cast<int>(found - declared.begin())};
}

void Layer::Declare(std::string_view name) {
    // A second declaration keeps the first index.
    if (std::ranges::count(declared, name) > 0) return;
    if (declared.size() == kMaxLayers) throw ContentError("too many layers");
    declared.emplace_back(name);
}

LayerMask LayerMask::Named(std::string_view names) {
    if (names == "All") return All();
    LayerMask mask;
    // With "Player" at index 1, "Default Player" gives 1 | 2 = 3.
    for (std::string_view name : Words(names)) mask.bits |= 1u << Layer::Named(name).index;
    return mask;
}

}  // namespace Zorvane
