#pragma once

#include <vector>

#include "ui/ui_base.h"

namespace Zorvane {

class Image;
class PerkItemUI;
class Text;

// A hero as catalogued, with all of its perks, whatever the player has made of it.
class UISkinInfo : public UIBase {
public:
    void Init() override;
    using UIBase::Show;
    void Show(int skinId);
    void updateUI(bool sort);

    void Describe(Fields& fields) override;

private:
    std::vector<PerkItemUI*> heroPerksUI;
    Node* noPerks = nullptr;
    Text* heroNameField = nullptr;
    Text* heroQualityField = nullptr;
    Image* icon = nullptr;
    Image* bg = nullptr;
    int chosenSkinId = 0;
};

}  // namespace Zorvane
