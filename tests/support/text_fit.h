#pragma once

#include <string_view>

namespace Zorvane {

// Fails the test if a visible label is clipped, runs past the button it is on, or would do so or be too small to read
// in another language, with another text of its kind, or on any shape of display from 4:3 to 20:9: a card that shows
// one perk is tried with all of them. The game must be in English.
void ExpectTextsFit(std::string_view screen);

}  // namespace Zorvane
