#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

// Covers start-up and scene loads.
class UILoader : public UIBase {
public:
    void Describe(Fields& fields) override;

    // Tells the player, while the start waits for a slow disk, what it is waiting for.
    void ShowReadingProgress(bool shown);

private:
    Node* readingProgress = nullptr;
};

}  // namespace Zorvane
