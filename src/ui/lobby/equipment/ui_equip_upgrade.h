#pragma once

#include <optional>
#include <vector>

#include "profile/player_equipment_item.h"
#include "ui/lobby/equipment/item_sheet.h"
#include "ui/ui_base.h"

namespace Zorvane {

class Button;
class InventoryItemUI;
class InventoryUI;
class ParticleSystem;

// Raises an item's level with the points of other items of its type, which are destroyed for it.
class UIEquipUpgrade : public UIBase {
public:
    void Init() override;
    void Show(const PlayerEquipmentItem& item);
    // With the item that it last had. Nothing is chosen yet.
    void Show() override;
    void Hide() override;

    // Choose the cell's item for the sacrifice, if there is room and use for it, and take it back.
    void forgeItem(const InventoryItemUI& cell);
    void unforgeItem(const InventoryItemUI& cell);
    bool HasItem(const PlayerEquipmentItem& item) const;

    void Describe(Fields& fields) override;

    std::vector<InventoryItemUI*> upgradeCells;

private:
    // Nothing but the upgrade itself changes what is shown here.
    void onPlayerChanged() {}
    void startOver();
    int updateChoice();
    void updateUpgradeCells();
    void updateOutcome(const PlayerEquipmentItem& target);
    void upgrade();

    ItemSheet sheet;
    InventoryUI* inventory = nullptr;
    InventoryItemUI* itemTemplate = nullptr;
    Text* itemCurrentLevelField = nullptr;
    Text* itemUpgradeLevelField = nullptr;
    Image* itemUpgradeProgressImage = nullptr;
    Button* upgradeBtn = nullptr;
    Text* upgradePriceField = nullptr;
    Node* noItemsToUseMessage = nullptr;
    Node* maxLevel = nullptr;
    ParticleSystem* upgradeEffect = nullptr;

    int64_t upgradePrice = 0;
    int upgradePoints = 0;
    bool itemHasMaxLevel = false;  // once the choice is sacrificed
    std::vector<PlayerEquipmentItem> itemsForUpgrade;
    std::optional<PlayerEquipmentItem> targetItem;
};

}  // namespace Zorvane
