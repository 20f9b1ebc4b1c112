/*
 * Opens the pop-up with the one button that matches the requested pack.
 */
#include "ui/popups/ui_no_money_hard.h"

#include "engine/canvas/button.h"
#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UINoMoneyHard> componentType;

void UINoMoneyHard::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("hard1Btn", hard1Btn);
    fields.Required("hard2Btn", hard2Btn);
    fields.Required("hard3Btn", hard3Btn);
}

// The buttons are set before the pop-up opens. A type outside 1 to 3 leaves all of them hidden.
void UINoMoneyHard::Show(int type) {
    hard1Btn->node->SetActive(type == 1);
    hard2Btn->node->SetActive(type == 2);
    hard3Btn->node->SetActive(type == 3);
    UIBase::Show();
}

}  // namespace Zorvane
