#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class Button;
class Image;
class Text;
struct PerkData;

// Explains one perk at one level.
class UIPerkInfo : public UIBase {
public:
    void Init() override;
    using UIBase::Show;
    void Show(const PerkData& perk, int level);

    // The number that goes into the perk's description.
    static std::string FigureOf(const PerkData& perk, int level);

    void Describe(Fields& fields) override;

private:
    Button* okBtn = nullptr;
    Text* titleField = nullptr;
    Text* levelField = nullptr;
    Image* iconImg = nullptr;
    Image* bgImg = nullptr;
    Text* perkDescriptionField = nullptr;
};

}  // namespace Zorvane
