#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class SpellInfoBtn;

// Every spell of the catalogue; those that the player has cast can be looked at.
class UISpellBook : public UIBase {
public:
    void Init() override;
    void Show() override;
    bool BackAction() override;
    bool HasNotTakenRewards() const;
    void updateBtns();

    void Describe(Fields& fields) override;

private:
    SpellInfoBtn* btnTemplate = nullptr;
    std::vector<SpellInfoBtn*> btns;
};

}  // namespace Zorvane
