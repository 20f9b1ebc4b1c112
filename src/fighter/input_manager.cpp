/*
 * Holds the latest state of the controls for others to read. Axes are pushed in through
 * `WriteAxis`, while the three buttons are polled on each `onUpdateDelta`.
 */
#include "fighter/input_manager.h"

#include "core/global_events.h"
#include "engine/base/shutdown.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"

namespace Zorvane {
namespace {

StringMap<Vec2> axises;

const AtShutdown forgetInput([] {
    axises.clear();
    InputManager::Fire = InputManager::Action1 = InputManager::Action2 = false;
});

Vec2 ReadAxis(std::string_view name) {
    const auto found = axises.find(name);
    // An axis that nobody has written yet reads as zero, and looking it up with `find` adds no
    // entry for it.
    return found == axises.end() ? Vec2(0) : found->second;
}

}  // namespace

Vec2 InputManager::Move() { return ReadAxis(MoveAxisName); }
Vec2 InputManager::Rotation() { return ReadAxis(RotationAxisName); }
void InputManager::WriteAxis(const std::string& axis, Vec2 val) { axises[axis] = val; }

void InputManager::OnCreate() {
    GlobalEvents::onUpdateDelta.Subscribe(this, [](float) {
        Fire = Input::IsButtonHeld("Fire1");
        Action1 = Input::IsButtonHeld("Action1");
        Action2 = Input::IsButtonHeld("Action2");
    });
}

}  // namespace Zorvane
