/*
 * Turns the names of animation events into left and right step events, whose handlers the two
 * setters replace.
 */
#include "fighter/char_step.h"

#include "engine/scene/blueprint.h"

namespace Zorvane {
namespace {

const ComponentType<CharStep> componentType;

void Replace(Event<>& event, std::function<void()> callback) {
    event.Clear();
    // An empty callback only silences the event, because nothing is subscribed after the clearing.
    if (callback) event.Subscribe(nullptr, std::move(callback));
}

}  // namespace

void CharStep::SetLeftCallback(std::function<void()> callback) { Replace(onStepLeft, std::move(callback)); }

void CharStep::SetRightCallback(std::function<void()> callback) { Replace(onStepRight, std::move(callback)); }

void CharStep::OnAnimationEvent(std::string_view name) {
    if (name == "StepLeft") StepLeft();
    if (name == "StepRight") StepRight();
}

}  // namespace Zorvane
