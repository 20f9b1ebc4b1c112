#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace Zorvane {

enum class TouchPhase { Began, Held, Ended };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;  // pixels from the bottom left corner
    Vec2 delta;     // since the previous frame
};

enum class Key { Escape, Enter, Backspace, A, P };

// What the player does, as of the start of this frame.
namespace Input {

// In the order in which they began. Every finger is seen for at least one frame as `Began` and then one as `Ended`.
std::span<const Touch> Touches();
bool WasPressed(Key key);
// The characters typed since the previous frame.
const std::string& TypedText();
// Turns of the mouse wheel since the previous frame, away from the player being positive, and where the pointer is.
float WheelTurns();
Vec2 WheelPosition();

// A named button is held while any of its holders, on screen or on a keyboard, holds it.
bool IsButtonHeld(std::string_view name);
void HoldButton(std::string_view name, const void* holder, bool held);

// While it is set, the host shows a keyboard and sends text instead of steering.
inline bool wantsText = false;

// For the host. What it reports shows in the next frame.
void ReportTouch(int id, TouchPhase phase, Vec2 position);
void ReportKey(Key key);
void ReportText(std::string_view text);
void ReportWheel(float turns, Vec2 position);

void BeginFrame();

}  // namespace Input
}  // namespace Zorvane
