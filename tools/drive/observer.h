#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/math.h"

// What the driver can tell about the running game. Looking changes nothing.
namespace Zorvane::Observer {

struct Control {
    // "Screen/name". A name that its screen has twice follows the nearest unique name above it, and any that are then
    // still alike are numbered from the second on: "UIQuests/list/btnTake#2".
    std::string path;
    std::string holds;  // the input button, if it holds one
    Vec2 center;
};

// All that a tap would reach now.
std::vector<Control> Controls();

nlohmann::json State();
// One key of the state, or "buttons" or "texts". Dots lead inside it, as in "match.state"; null where they lead
// nowhere.
nlohmann::json Read(std::string_view key);

}  // namespace Zorvane::Observer
