#pragma once

#include "engine/canvas/rect_transform.h"
#include "ui/ui_base.h"

namespace Zorvane {

// Tells the player, over the screens but under every pop-up, that saves keep failing and why, for as long as they do.
// It takes no touch, and keeps out of the way of a match.
class UISaveNotice : public UIBase {
public:
    void Init() override;
    void Describe(Fields& fields) override;

    // One failure may pass: the next try comes a few seconds later.
    static constexpr int kFailuresShown = 2;

private:
    void refresh();
    void place(bool overTheRewards);

    RectTransform* panel = nullptr;
    Node* full = nullptr;
    Node* denied = nullptr;
    Node* other = nullptr;
};

}  // namespace Zorvane
