#pragma once

#include <string_view>

namespace Zorvane {

// Fails the test if a visible label is clipped, or would be clipped or too small to read in another language or with
// another text of its kind: a card that shows one perk is tried with all of them. The game must be in English.
void ExpectTextsFit(std::string_view screen);

}  // namespace Zorvane
