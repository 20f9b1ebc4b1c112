/*
 * Gives screens their shared life cycle: a one-time set-up, then showing and hiding that switch
 * either the node or only its canvas, and raise an event on a real change.
 */
#include "ui/ui_base.h"

#include "core/core.h"
#include "engine/animation/animation.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/fields.h"
#include "ui/lobby/shop/ui_open_case.h"
#include "ui/ui_core.h"

namespace Zorvane {

void UIBase::Describe(Fields& fields) {
    fields.Optional("instaShow", instaShow);
    fields.Optional("hideOnStart", hideOnStart);
    fields.Optional("animType", animType);
}

void UIBase::init() {
    // Set before the work below, because Hide() calls init() again and must find it done.
    if (std::exchange(inited, true)) return;
    rt = node->Get<RectTransform>();
    rt->ClearOffsets();
    // Counts as shown for now; otherwise the Hide() below would return early and leave the node
    // visible.
    active = true;
    cnvGroup = node->Get<CanvasGroup>();
    cnv = node->Get<Canvas>();
    anim = node->Get<Animation>();
    if (hideOnStart) Hide();
}

void UIBase::Show() {
    init();
    if (active) return;
    setVisible(true);
    active = true;
    playShowAnimation();
    onShow.Raise();
}

void UIBase::Hide() {
    init();
    if (!active) return;
    setVisible(false);
    active = false;
    onHide.Raise();
}

// While a case is being opened, the key counts as used and the state stays.
bool UIBase::BackAction() { return Core::UI->openCase->Active(); }

// The next show animation starts from transparent.
void UIBase::OnDisable() { cnvGroup->alpha = 0; }

void UIBase::setVisible(bool visible) {
    if (animType == AnimationType::CanvasEnable) {
        cnv->SetEnabled(visible);
    } else {
        node->SetActive(visible);
    }
}

void UIBase::playShowAnimation() {
    if (instaShow || !anim) {
        cnvGroup->alpha = 1;
        cnvGroup->interactable = true;
        node->SetLocalScale(1);
    } else if (animType != AnimationType::CanvasEnable) {
        anim->Play(animType == AnimationType::Popup ? "PopupShow" : "SimpleShow");
    }
}

}  // namespace Zorvane
