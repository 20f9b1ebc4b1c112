/*
 * Fills the three worn-item cells from the player's equipment and switches their markers. Marks
 * for new items live in the device settings, not in this component, so the static setters work
 * without a strip on screen. Changing a mark does not redraw it: UpdateAttentions must run
 * afterwards.
 */
#include "ui/lobby/equipment/equip_slots_ui.h"

#include "core/core.h"
#include "engine/scene/fields.h"
#include "engine/system/device_settings.h"
#include "profile/player_data.h"
#include "ui/lobby/equipment/inventory_item_ui.h"

namespace Zorvane {
namespace {

const ComponentType<EquipSlotsUI> componentType;

using Slot = PlayerEquipSlotType;
using Window = InventoryItemUI::InventoryWindowType;

// The names are saved on the device, so renaming one loses the marks already set. Slots outside
// the strip get an empty name, which SetAttentionRequest takes as nothing to store.
std::string_view AttentionSetting(Slot slot) {
    switch (slot) {
        case Slot::armor: return "armorAttentionRequest";
        case Slot::weapon: return "weaponAttentionRequest";
        case Slot::ring1: return "ringAttentionRequest";
        default: return {};
    }
}

}  // namespace

void EquipSlotsUI::Describe(Fields& fields) {
    fields.Required("armorItem", armorItem);
    fields.Required("weaponItem", weaponItem);
    fields.Required("ring1Item", ring1Item);
    fields.Required("armorAttention", armorAttention);
    fields.Required("weaponAttention", weaponAttention);
    fields.Required("ringAttention", ringAttention);
    fields.Required("armorSelectedMarker", armorSelectedMarker);
    fields.Required("weaponSelectedMarker", weaponSelectedMarker);
    fields.Required("ringSelectedMarker", ringSelectedMarker);
}

void EquipSlotsUI::Init() {
    // With no window and no item, a tap does nothing until UpdateSlots has filled the cells.
    for (InventoryItemUI* cell : {armorItem, weaponItem, ring1Item}) cell->SetContent({}, Window::None);
    armorItem->AddType(PlayerEquipmentItemType::a);
    weaponItem->AddType(PlayerEquipmentItemType::w);
    ring1Item->AddType(PlayerEquipmentItemType::r);
}

void EquipSlotsUI::UpdateSlots() {
    for (InventoryItemUI* cell : {armorItem, weaponItem, ring1Item}) {
        // Each cell's own slotType decides which item it gets, so it must match the cell's place
        // in the strip.
        cell->SetContent(Core::Player->Equipment().GetItem(cell->slotType), Window::Lobby);
    }
}

void EquipSlotsUI::UpdateAttentions() {
    armorAttention->SetActive(AttentionRequest(Slot::armor));
    weaponAttention->SetActive(AttentionRequest(Slot::weapon));
    ringAttention->SetActive(AttentionRequest(Slot::ring1));
}

// A slot outside the strip clears all three markers.
void EquipSlotsUI::SelectSlot(Slot slotType) {
    armorSelectedMarker->SetActive(slotType == Slot::armor);
    weaponSelectedMarker->SetActive(slotType == Slot::weapon);
    ringSelectedMarker->SetActive(slotType == Slot::ring1);
}

bool EquipSlotsUI::AttentionRequest(Slot slot) { return DeviceSettings::Has(AttentionSetting(slot)); }

void EquipSlotsUI::SetAttentionRequest(Slot slot, bool on) {
    const std::string_view setting = AttentionSetting(slot);
    // The mark is the setting's presence, whatever its value, so switching it off has to remove it
    // rather than store 0.
    if (!setting.empty()) on ? DeviceSettings::SetInt(setting, 1) : DeviceSettings::Remove(setting);
}

}  // namespace Zorvane
