/*
 * Gathers what the host reports between frames and turns it into a state that holds still until
 * the next BeginFrame. Keys, text and wheel are swapped in whole, while touches are merged finger
 * by finger, and a report that comes too early for its finger waits a frame. Held buttons bypass
 * this and change at once.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/shutdown.h"

namespace Zorvane::Input {
namespace {

struct Typing {
    std::vector<Key> keys;
    std::string text;
    float wheelTurns = 0;
    Vec2 wheelPosition;
};

struct State {
    std::vector<Touch> touches;
    std::vector<Touch> reportedTouches;
    Typing typing;
    Typing reportedTyping;
    // One entry for each pair of button and holder.
    std::vector<std::pair<std::string, const void*>> heldButtons;
};

State state;

const AtShutdown forgetInput([] {
    state = {};
    wantsText = false;
});

// False when the report has to wait, because its finger has already begun or ended in this frame.
bool Apply(const Touch& report) {
    const auto touch = std::ranges::find(state.touches, report.id, &Touch::id);
    if (touch == state.touches.end()) {
        // A move or an end of an unknown finger is dropped, and counts as dealt with.
        if (report.phase == TouchPhase::Began) state.touches.push_back(report);
        return true;
    }
    // A tap that begins and ends between two frames shows as Began first; its end waits here and
    // is applied in the next frame. Later reports of that finger wait as well, so their order is
    // kept.
    if (touch->phase != TouchPhase::Held) return false;
    // Several moves in a frame add up: from 10 to 14 to 17 gives a delta of 7.
    touch->delta += report.position - touch->position;
    touch->position = report.position;
    if (report.phase == TouchPhase::Ended) touch->phase = TouchPhase::Ended;
    return true;
}

}  // namespace

std::span<const Touch> Touches() { return state.touches; }
bool WasPressed(Key key) { return std::ranges::count(state.typing.keys, key) > 0; }
const std::string& TypedText() { return state.typing.text; }
float WheelTurns() { return state.typing.wheelTurns; }
Vec2 WheelPosition() { return state.typing.wheelPosition; }

bool IsButtonHeld(std::string_view name) {
    return std::ranges::any_of(state.heldButtons, [&](const auto& hold) { return hold.first == name; });
}

void HoldButton(std::string_view name, const void* holder, bool held) {
    // Removing the old entry first keeps a repeated hold from counting twice, so one release is
    // enough.
    std::erase_if(state.heldButtons, [&](const auto& hold) { return hold.first == name && hold.second == holder; });
    if (held) state.heldButtons.emplace_back(name, holder);
}

void ReportTouch(int id, TouchPhase phase, Vec2 position) { state.reportedTouches.push_back({id, phase, position}); }
void ReportKey(Key key) { state.reportedTyping.keys.push_back(key); }
void ReportText(std::string_view text) { state.reportedTyping.text += text; }

void ReportWheel(float turns, Vec2 position) {
    state.reportedTyping.wheelTurns += turns;
    state.reportedTyping.wheelPosition = position;
}

void BeginFrame() {
    state.typing = std::exchange(state.reportedTyping, {});

    // Ended touches go before the reports are applied, so that their ids can begin anew.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Held;
        touch.delta = Vec2(0);
    }
    std::vector<Touch> waiting;
    for (const Touch& report : state.reportedTouches) {
        if (!Apply(report)) waiting.push_back(report);
    }
    state.reportedTouches = std::move(waiting);
}

}  // namespace Zorvane::Input
