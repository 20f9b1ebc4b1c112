#pragma once

#include <optional>
#include <vector>

#include "ui/lobby/equipment/inventory_item_ui.h"

namespace Zorvane {

class GridLayout;
class ScrollView;

// A scrolling grid of the player's items. It grows by rows with the inventory, and never shrinks.
class InventoryUI : public Component {
public:
    void Init(InventoryItemUI::InventoryWindowType window);

    // Lists the items that are not worn, or are worn in `slotType`. `filterItem` narrows them to one type, and
    // `upgradedItem` to what may still be sacrificed for it. Returns how many that is.
    int update(std::optional<PlayerEquipmentItem> upgradedItem, PlayerEquipmentItemType filterItem,
               PlayerEquipSlotType slotType);

    void SetScrollLock(bool isLocked);
    void ScrollToTop();

    // Points at the second cell, where the first chest's item lands. False, doing nothing, when it is empty.
    bool ShowTutorialForItem();
    void HideTutorialForItems();

    void Describe(Fields& fields) override;

    std::vector<InventoryItemUI*> items;

private:
    void growTo(size_t count);

    InventoryItemUI* itemTemplate = nullptr;
    GridLayout* layout = nullptr;
    Node* emptyInventroyMarker = nullptr;
    ScrollView* sr = nullptr;
    InventoryItemUI::InventoryWindowType windowType{};
};

}  // namespace Zorvane
