/*
 * Switches the panel between an item, a bare weapon and the empty notice. The item last given to
 * Show is kept for the upgrade button, which closes the slot screen and opens the upgrade screen
 * with it.
 */
#include "ui/lobby/equipment/equip_item_info_ui.h"

#include "core/core.h"
#include "engine/canvas/button.h"
#include "engine/scene/fields.h"
#include "ui/lobby/equipment/ui_equip_upgrade.h"
#include "ui/lobby/equipment/ui_slot_equip.h"
#include "ui/ui_core.h"

namespace Zorvane {

static const ComponentType<EquipItemInfoUI> componentType;

void EquipItemInfoUI::Describe(Fields& fields) {
    sheet.Describe(fields);
    fields.Required("upgradeBtn", upgradeBtn);
    fields.Required("containerItem", containerItem);
    fields.Required("containerNoItem", containerNoItem);
}

void EquipItemInfoUI::Init() {
    sheet.Init();
    upgradeBtn->onClick.Subscribe(this, [this] {
        // An empty slot can still show the button, since showSheet sets it apart from the item; a
        // tap then does nothing.
        if (!targetItem) return;
        Core::UI->slotEquip->Hide();
        Core::UI->equipUpgrade->Show(*targetItem);
    });
}

void EquipItemInfoUI::Show(std::optional<PlayerEquipmentItem> item, bool withUpgradeButton) {
    targetItem = item;
    showSheet(item.has_value(), withUpgradeButton);
    if (item) sheet.Show(*item);
}

void EquipItemInfoUI::ShowWeaponInfo(int weaponId) {
    // No button here: targetItem still holds what Show last received, not this weapon.
    showSheet(true, false);
    sheet.ShowWeapon(weaponId);
}

void EquipItemInfoUI::showSheet(bool hasItem, bool withUpgradeButton) {
    containerItem->SetActive(hasItem);
    containerNoItem->SetActive(!hasItem);
    upgradeBtn->node->SetActive(withUpgradeButton);
}

}  // namespace Zorvane
