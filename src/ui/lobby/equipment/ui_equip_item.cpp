/*
 * Shows one item in a pop-up, with buttons that depend on how it was opened. Both ways in fill the
 * sheet and then go through `showWith`, which sets the buttons before the window appears.
 */
#include "ui/lobby/equipment/ui_equip_item.h"

#include "core/core.h"
#include "engine/canvas/button.h"
#include "engine/scene/fields.h"
#include "ui/lobby/equipment/equip_tutorial.h"
#include "ui/lobby/equipment/ui_equip_upgrade.h"
#include "ui/ui_core.h"

namespace Zorvane {

static const ComponentType<UIEquipItem> componentType;

void UIEquipItem::Describe(Fields& fields) {
    UIBase::Describe(fields);
    sheet.Describe(fields);
    fields.Required("upgradeBtn", upgradeBtn);
    fields.Required("equipBtn", equipBtn);
    fields.Required("tutorialHandEquip", tutorialHandEquip);
    fields.Required("closeBtn", closeBtn);
}

void UIEquipItem::Init() {
    sheet.Init();
    upgradeBtn->onClick.Subscribe(this, [this] {
        Hide();
        Core::UI->equipUpgrade->Show(targetItem);
    });
    equipBtn->onClick.Subscribe(this, [this] {
        Hide();
        Core::UI->EquipTutorial->IsActive = false;
    });
}

void UIEquipItem::Show(const PlayerEquipmentItem& item, bool withUpgradeButton) {
    targetItem = item;
    sheet.Show(item);
    showWith(withUpgradeButton, !item.IsItemEquiped());
}

void UIEquipItem::ShowWeaponInfo(int weaponId) {
    // `targetItem` keeps the last item given to `Show`, and the upgrade button that would pass it
    // on is hidden.
    sheet.ShowWeapon(weaponId);
    showWith(false, false);
}

// With the tutorial on, an unworn item shows the hand and no cross, while a worn item or a weapon
// keeps the cross.
void UIEquipItem::showWith(bool canUpgrade, bool canEquip) {
    // The tutorial takes the cross away only where the button that it points at is there to leave by.
    const bool teaches = canEquip && Core::UI->EquipTutorial->IsActive;
    upgradeBtn->node->SetActive(canUpgrade);
    equipBtn->node->SetActive(canEquip);
    tutorialHandEquip->SetActive(teaches);
    closeBtn->SetActive(!teaches);
    UIBase::Show();
}

}  // namespace Zorvane
