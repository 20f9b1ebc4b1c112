/*
 * Keeps a grid of item cells filled from the player's equipment. `Init` must come first, since it
 * finds the scroll view and makes the first rows that the tutorial relies on. After that `update`
 * refills the cells from the front, asking the upgrade screen which items are already chosen, so a
 * change there shows here only on the next `update`.
 */
#include "ui/lobby/equipment/inventory_ui.h"

#include "core/core.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "profile/player_data.h"
#include "ui/lobby/equipment/ui_equip_upgrade.h"
#include "ui/lobby/equipment/ui_slot_equip.h"
#include "ui/ui_core.h"

namespace Zorvane {

static const ComponentType<InventoryUI> componentType;

constexpr int kFirstRows = 5;
constexpr size_t kTutorialCell = 1;

void InventoryUI::Describe(Fields& fields) {
    fields.Required("itemTemplate", itemTemplate);
    fields.Required("layout", layout);
    fields.Optional("emptyInventroyMarker", emptyInventroyMarker);
}

void InventoryUI::Init(InventoryItemUI::InventoryWindowType window) {
    windowType = window;
    sr = node->GetInChildren<ScrollView>();
    itemTemplate->node->SetActive(false);
    growTo(layout->columns * kFirstRows);
}

// Stops only on a full row: with 4 columns, 21 items give 24 cells, and a count already covered
// adds nothing.
void InventoryUI::growTo(size_t count) {
    using enum PlayerEquipmentItemType;
    while (items.size() < count || items.size() % layout->columns != 0) {
        auto* cell = Duplicate(*itemTemplate->node, layout->node)->Get<InventoryItemUI>();
        cell->node->name = fmt::format("cell{}", items.size());
        cell->SetContent({}, windowType);
        for (const PlayerEquipmentItemType type : {a, r, w}) cell->AddType(type);
        cell->node->SetActive(true);
        items.push_back(cell);
        Core::UI->slotEquip->allCells.push_back(cell);
    }
}

int InventoryUI::update(std::optional<PlayerEquipmentItem> upgradedItem, PlayerEquipmentItemType filterItem,
                        PlayerEquipSlotType slotType) {
    const UIEquipUpgrade& forge = *Core::UI->equipUpgrade;
    const auto isListed = [&](const PlayerEquipmentItem& item) {
        // With `ring1` asked for, a ring worn in `ring2` is left out and the one in `ring1` stays.
        if (item.IsItemEquiped() && !item.IsItemEquiped(slotType)) return false;
        if (upgradedItem && (item.t != upgradedItem->t || item.i == upgradedItem->i)) return false;
        if (filterItem != PlayerEquipmentItemType::NONE && item.t != filterItem) return false;
        return !(forge.Active() && forge.HasItem(item));
    };

    auto owned = Core::Player->Equipment().KnownItems();
    // Makes room for every owned item before filtering, so `shown` can't run past the end of
    // `items` below.
    growTo(std::ranges::distance(owned));
    size_t shown = 0;
    for (const PlayerEquipmentItem& item : owned) {
        if (isListed(item)) items[shown++]->SetContent(item, windowType, slotType);
    }
    // Cells past the last listed item are emptied, or they would keep what an earlier call put
    // there.
    for (InventoryItemUI* cell : std::span(items).subspan(shown)) cell->SetContent({}, windowType);
    if (emptyInventroyMarker) emptyInventroyMarker->SetActive(shown == 0);
    return static_cast<int>(shown);
}

void InventoryUI::SetScrollLock(bool isLocked) {
    sr->StopMovement();
    sr->locked = isLocked;
}

void InventoryUI::ScrollToTop() {
    // The layout is brought up to date first, so the position is set against the present rows.
    Layout::Rebuild(*layout->node);
    sr->SetVerticalPosition(1);
}

bool InventoryUI::ShowTutorialForItem() {
    InventoryItemUI& cell = *items[kTutorialCell];
    if (cell.isFree()) return false;
    cell.addCnv();
    if (cell.tutorialHand) cell.tutorialHand->SetActive(true);
    return true;
}

void InventoryUI::HideTutorialForItems() {
    // Goes over every cell, lifted or not, so it may be called with no tutorial showing.
    for (InventoryItemUI* cell : items) {
        if (cell->tutorialHand) cell->tutorialHand->SetActive(false);
        cell->resetContainer();
    }
}

}  // namespace Zorvane
