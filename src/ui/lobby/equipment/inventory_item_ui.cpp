/*
 * Shows one equipment item, or an empty cell, and acts on taps. SetContent stores the item and the
 * window the cell is in, and onTap later reads both to choose between opening a slot's screen,
 * wearing the item and moving it in or out of the upgrade. The cell can also be lifted above its
 * neighbours by a canvas of its own.
 */
#include "ui/lobby/equipment/inventory_item_ui.h"

#include "core/core.h"
#include "data/game_settings.h"
#include "data/lookup.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "profile/player_data.h"
#include "ui/lobby/equipment/equip_tutorial.h"
#include "ui/lobby/equipment/ui_equip_upgrade.h"
#include "ui/lobby/equipment/ui_slot_equip.h"
#include "ui/lobby/heroes/quality_look.h"
#include "ui/ui_core.h"

namespace Zorvane {

static const ComponentType<InventoryItemUI> componentType;

constexpr int kLiftedOrder = 100;

void InventoryItemUI::Describe(Fields& fields) {
    fields.Optional("btn", btn);
    fields.Required("container", container);
    fields.Required("content", content);
    fields.Required("level", level);
    fields.Required("icon", icon);
    fields.Required("qualityBg", qualityBg);
    fields.Optional("tutorialHand", tutorialHand);
    fields.Optional("slotType", slotType);
    fields.Optional("equipMarker", equipMarker);
    fields.Optional("emptyMarker", emptyMarker);
}

void InventoryItemUI::OnCreate() {
    if (btn) btn->onClick.Subscribe(this, &InventoryItemUI::onTap);
}

void InventoryItemUI::SetContent(std::optional<PlayerEquipmentItem> item, InventoryWindowType window,
                                 PlayerEquipSlotType slot) {
    // Passing none keeps the slot the cell already has.
    if (slot != PlayerEquipSlotType::none) slotType = slot;
    windowType = window;
    targetItem = item;
    // Each refill hides the hand, so it has to be shown after SetContent.
    if (tutorialHand) tutorialHand->SetActive(false);
    if (emptyMarker) emptyMarker->SetActive(!item);
    content->SetActive(item.has_value());
    qualityBg->sprite =
        item ? QualityLook::Background(item->GetQuality()) : Core::GameSettings->Icons.EmptyInventoryCell;
    // An empty cell keeps its old icon, level text and equip marker; only content is switched off.
    if (!item) return;

    icon->sprite = item->GetIcon();
    // The pictures of armours and rings have a rim of their own.
    if (auto* outline = icon->node->Get<Outline>()) outline->SetEnabled(item->t == PlayerEquipmentItemType::w);
    // Levels are stored from 0 and shown from 1.
    level->SetText(std::to_string(item->GetLevel() + 1));
    if (equipMarker) equipMarker->SetActive(item->IsItemEquiped(slot));
}

// A type already present is not added twice, so setup may be repeated.
void InventoryItemUI::AddType(PlayerEquipmentItemType type) {
    if (!IsAvailableFor(type)) availableItems.push_back(type);
}

// False for everything until AddType has been called.
bool InventoryItemUI::IsAvailableFor(PlayerEquipmentItemType type) const { return Contains(availableItems, type); }

void InventoryItemUI::addCnv() {
    // The canvas is made at the first lift and then reused; resetContainer only turns its sorting
    // off.
    if (!cnv) cnv = node->AddComponent<Canvas>();
    cnv->overrideSorting = true;
    cnv->sortingOrder = kLiftedOrder;
}

void InventoryItemUI::resetContainer() {
    container->anchoredPosition = Vec2(0);
    if (cnv) cnv->overrideSorting = false;
}

void InventoryItemUI::onTap() {
    const UICore& ui = *Core::UI;
    if (windowType == InventoryWindowType::Lobby) {
        // The screen learns its slot before the state change opens it.
        ui.slotEquip->SetType(slotType);
        Core::UI->SetState(UIState::Equip);
    } else if (targetItem && windowType == InventoryWindowType::Equip) {
        wear(*targetItem);
    } else if (targetItem && windowType == InventoryWindowType::Upgrade) {
        // The same tap works both ways: an item already in the upgrade is taken out, any other is
        // put in.
        ui.equipUpgrade->HasItem(*targetItem) ? ui.equipUpgrade->unforgeItem(*this) : ui.equipUpgrade->forgeItem(*this);
    }
}

// Takes the item by value, so a refill of this cell while equipping cannot change it. The item
// goes to slotType, which must be set by then.
void InventoryItemUI::wear(PlayerEquipmentItem item) const {
    Core::Player->Equipment().EquipItem(item, slotType);
    // The exchange ends the tutorial and reports whether it was running, so its hints are removed
    // only once.
    if (std::exchange(Core::UI->EquipTutorial->IsActive, false)) Core::UI->slotEquip->setActiveTutorial(false);
}

}  // namespace Zorvane
