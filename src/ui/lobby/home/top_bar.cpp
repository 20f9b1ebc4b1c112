/*
 * Fits the bar to its parent's width each time it is shown.
 */
#include "ui/lobby/home/top_bar.h"

#include "engine/canvas/rect_transform.h"
#include "engine/scene/fields.h"

namespace Zorvane {

static constexpr float kFullSizeWidth = 1050;

void TopBar::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("container", container);
}

void TopBar::Show() {
    UIBase::Show();
    const float width = container->Parent()->Get<RectTransform>()->Size().x;
    // A parent 840 wide gives 0.8; 420 would give 0.4 and is held at 0.5, and from 1050 up the
    // scale stays 1.
    container->SetLocalScale(std::clamp(width / kFullSizeWidth, 0.5f, 1.0f));
}

}  // namespace Zorvane
