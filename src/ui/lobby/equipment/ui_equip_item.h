/*
 * Declares a pop-up that shows an item sheet and offers to upgrade or equip the item.
 */
#pragma once

#include "profile/player_equipment_item.h"
#include "ui/lobby/equipment/item_sheet.h"
#include "ui/ui_base.h"

namespace Zorvane {

class Button;

// A pop-up about one item, owned or on offer.
class UIEquipItem : public UIBase {
public:
    void Init() override;
    using UIBase::Show;
    void Show(const PlayerEquipmentItem& item, bool withUpgradeButton);
    void ShowWeaponInfo(int weaponId);

    void Describe(Fields& fields) override;

private:
    void showWith(bool canUpgrade, bool canEquip);

    ItemSheet sheet;
    Button* upgradeBtn = nullptr;
    Button* equipBtn = nullptr;
    Node* tutorialHandEquip = nullptr;
    Node* closeBtn = nullptr;
    // A copy taken by `Show`, and what the upgrade button hands on; `ShowWeaponInfo` leaves it
    // alone.
    PlayerEquipmentItem targetItem;
};

}  // namespace Zorvane
