#pragma once

#include "engine/render/sprite.h"
#include "ui/ui_base.h"

namespace Zorvane {

class Button;
class Image;

// Asks for a rating in the store after a good moment, three times at the most.
class UIRateUs : public UIBase {
public:
    void Init() override;
    // True when it has asked.
    bool Trigger(std::string_view newReason);
    // Starts the platform's own prompt. The panel of five stars is shown only by `UIBase::Show`.
    void Show() override;

    void Describe(Fields& fields) override;

private:
    void select(int star);
    void answer(int rating);

    std::vector<Image*> stars;
    std::vector<Button*> starsBtn;
    Button* okBtn = nullptr;
    Button* closeBtn = nullptr;
    Sprite enabledStarSprite;
    Sprite disabledStarSprite;
    std::string reason;
    int selectedRating = 0;
    bool hasReviewManager = false;
};

}  // namespace Zorvane
