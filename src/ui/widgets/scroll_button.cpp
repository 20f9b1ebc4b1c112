/*
 * A clicked tab moves the scroll view one step per late frame until it is near the tab's position,
 * then lets go of it. The label's colour follows where the view really is, however it got there.
 */
#include "ui/widgets/scroll_button.h"

#include "engine/canvas/button.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"

namespace Zorvane {
namespace {

const ComponentType<ScrollButton> componentType;

constexpr float kGlideRate = 5;
constexpr float kSlowestGlide = 0.2f;
constexpr float kArrivedWithin = 0.05f;
// Wider than kArrivedWithin, so a tab is lit where its glide stops.
constexpr float kLitWithin = 0.1f;
constexpr Color kLitColor{1, 0.95f, 0.05f};

}  // namespace

void ScrollButton::Describe(Fields& fields) {
    fields.Required("scroll", scroll);
    fields.Optional("position", position);
}

void ScrollButton::OnCreate() {
    allbtns = node->Parent()->GetAllInChildren<ScrollButton>();
    textField = node->GetInChildren<Text>();
    node->Get<Button>()->onClick.Subscribe(this, [this] {
        // Clearing the others ends a glide under way, which would otherwise pull against this one.
        for (ScrollButton* tab : allbtns) tab->isActive = tab == this;
    });
}

void ScrollButton::OnLateFrame(float dt) {
    if (isActive) glide(dt);
    const bool isHere = std::abs(scroll->NormalizedPosition().x - position) < kLitWithin;
    textField->color = isHere ? kLitColor : Color();
}

void ScrollButton::glide(float dt) {
    const float from = scroll->NormalizedPosition().x;
    // Steps shrink with the distance down to a floor: at dt 0.02, 0.5 away moves 0.05, but 0.1
    // away moves 0.02 rather than 0.01.
    const float step = glm::clamp(std::abs(position - from), kSlowestGlide, 1.0f) * dt * kGlideRate;
    const float to = MoveTowards(from, position, step);
    scroll->SetHorizontalPosition(to);
    if (std::abs(position - to) < kArrivedWithin) isActive = false;
}

}  // namespace Zorvane
