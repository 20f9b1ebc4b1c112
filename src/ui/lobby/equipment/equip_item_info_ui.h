/*
 * Wraps an ItemSheet, which draws the details, with an upgrade button and a notice for an empty
 * slot.
 */
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "profile/player_equipment_item.h"
#include "ui/lobby/equipment/item_sheet.h"

namespace Zorvane {

class Button;

// The slot screen's panel about what is worn.
class EquipItemInfoUI : public Component {
public:
    void Init();
    void Show(std::optional<PlayerEquipmentItem> item, bool withUpgradeButton);
    void ShowWeaponInfo(int weaponId);

    void Describe(Fields& fields) override;

private:
    void showSheet(bool hasItem, bool withUpgradeButton);

    ItemSheet sheet;
    Button* upgradeBtn = nullptr;
    Node* containerItem = nullptr;
    Node* containerNoItem = nullptr;
    // A copy taken by Show, and empty for an empty slot. ShowWeaponInfo leaves it alone.
    std::optional<PlayerEquipmentItem> targetItem;
};

}  // namespace Zorvane
