#pragma once

#include <vector>

#include "data/item_type.h"
#include "ui/ui_base.h"

namespace Zorvane {

class EquipItemInfoUI;
class EquipSlotsUI;
class InventoryItemUI;
class InventoryUI;
class Text;

// What is worn in one slot, beside the items that fit it. A tap on one wears it.
class UISlotEquip : public UIBase {
public:
    void Init() override;
    // When it is shown already, this turns to the slot that was set last.
    void Show() override;
    void Hide() override;
    bool BackAction() override;

    void SetType(PlayerEquipSlotType type) { slotType = type; }
    void setActiveTutorial(bool active);

    void Describe(Fields& fields) override;

    // The cells of every inventory grid.
    std::vector<InventoryItemUI*> allCells;

private:
    void updateUI();

    InventoryUI* inventory = nullptr;
    Node* tutorialOverlay = nullptr;
    EquipItemInfoUI* itemInfo = nullptr;
    EquipSlotsUI* slotsUI = nullptr;
    Text* slotNameField = nullptr;
    PlayerEquipSlotType slotType = PlayerEquipSlotType::none;
};

}  // namespace Zorvane
