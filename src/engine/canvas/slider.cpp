/*
 * Maps a pointer on the handle's parent to a value and back to the handle's anchor. Presses and
 * moves both end in SetValue, which moves the handle before it raises the event.
 */
#include "engine/canvas/slider.h"

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<Slider> componentType;

void Slider::SetValue(float wanted) {
    wanted = glm::clamp(wanted, minValue, maxValue);
    // A track scaled to nothing can give a NaN, which the clamp lets through.
    if (value == wanted || std::isnan(wanted)) return;
    value = wanted;
    ShowValue();
    onValueChanged.Raise(value);
}

void Slider::ShowValue() {
    // A value of 15 between 10 and 30 gives 0.25, and an empty range gives 0 instead of a division
    // by zero.
    const float share = maxValue > minValue ? Clamp01((value - minValue) / (maxValue - minValue)) : 0;
    handle->anchorMin.x = handle->anchorMax.x = share;
    if (filling) filling->fillAmount = share;
}

void Slider::OnPointerDown(Vec2 position) {
    // Comes first because OnPointerMove changes nothing unless IsPressed().
    Control::OnPointerDown(position);
    OnPointerMove(position);
}

void Slider::OnPointerMove(Vec2 position) {
    const Placement track = Placement::Of(handle->node->Parent());
    if (IsPressed()) SetValue(glm::mix(minValue, maxValue, track.ToLocal(position).x / track.size.x));
}

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Optional("value", value);
    fields.Optional("minValue", minValue);
    fields.Optional("maxValue", maxValue);
    fields.Required("handle", handle);
    fields.Optional("filling", filling);
}

}  // namespace Zorvane
